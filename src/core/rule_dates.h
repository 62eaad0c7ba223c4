#pragma once
// Summer-time rules and the days on which summer time starts and ends under each of them.

#include "core/serial_date.h"
#include "core/slot_table.h"

#include <cstdint>

namespace orvant {

// DstRule values; any value above kDstUk is a week-based rule code:
// startMonth * 1000 + startWeek * 100 + endMonth * 10 + endWeek, month index 0..4
// (Feb, March, April, Sept., Oct.) and week 1..4 (n-th Sunday) or 5 (last Sunday).
enum DstRule : std::int16_t {
    kDstNone = 0,
    kDstEuropean = 1,
    kDstUs = 2,
    kDstSpecialDates = 3,
    kDstUk = 4,
};

constexpr int weekRuleCode(int startMonth, int startWeek, int endMonth, int endWeek) {
    return startMonth * 1000 + startWeek * 100 + endMonth * 10 + endWeek;
}

// The results of the latest computations; each value stays until the next one overwrites it.
struct RuleDates {
    SerialDate firstSundayFeb = 0, lastSundayFeb = 0, firstSundayMar = 0, lastSundayMar = 0;
    SerialDate lastSundayApr = 0, firstSundaySep = 0, lastSundaySep = 0, lastSundayOct = 0;
    SerialDate euroStart = 0, euroEnd = 0, usStart = 0, usEnd = 0, ukStart = 0, ukEnd = 0;
    SerialDate weekRuleStart = 0, weekRuleEnd = 0;
    SerialDate yearRuleStart = 0, yearRuleEnd = 0;
};

// The reference Sundays and the standard rules' dates of `year`.
void computeRuleDates(RuleDates& dates, int year);
// weekRuleStart/End of a week-based code from the reference Sundays already computed; a start
// or end part the code table does not know leaves that result as it was.
void weekRuleDates(RuleDates& dates, int code);
// yearRuleStart/End for `rule` from the dates of a year already computed (rules 0 and 3 leave
// them).
void yearRuleDates(RuleDates& dates, int rule);
// computeRuleDates for `year`, then yearRuleDates for `rule`.
void ruleDatesForYear(RuleDates& dates, int year, int rule);
// The hours of a rule's changes, each on the location's own clock of the change's day: summer
// time starts when its standard time reaches `start` on the start day and ends when its summer
// time reaches `end` on the end day. Either may lie outside 0..24 (the day before or after).
struct SwitchHours {
    double start = 2;
    double end = 3;
};
// The European and UK rules change at 01:00 GMT everywhere, the US at 02:00 of the location's
// own clock both ways; special dates and week rules at 02:00 standard and 03:00 summer time.
SwitchHours switchHours(int rule, double standardOffset, double summerOffset);

// A special date's day and month in `year`; a 29 February the year lacks is 1 March.
SerialDate sameDayIn(SerialDate date, int year);

// Moves every slot's window into the year of `now`; does not recompute the offsets.
void refreshSlotRuleDates(SlotTable& table, RuleDates& dates, SerialDate now);

} // namespace orvant
