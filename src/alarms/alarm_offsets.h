#pragma once
// The offset to GMT in effect at a location at some moment of any year, from the location's
// summer-time rule for that year: what an alarm is stored with, and what the local zone will be
// at the alarm's moment.

#include "core/rule_dates.h"
#include "core/serial_date.h"

#include <cstdint>

namespace orvant {

// Where the offsets and the rule come from: a slot, or an alarm record.
struct OffsetSource {
    std::int16_t dstRule = 0;
    SerialDate dstStart = 0; // for special dates: its day and month are taken
    SerialDate dstEnd = 0;
    double standardOffset = 0;
    double summerOffset = 0;
};

// The offset at `t` (a time on the location's clock). Leaves the summer-time window of t's year
// in dates.yearRuleStart/yearRuleEnd (both 0 without summer time). When the window's start and
// end are the same day the rule says nothing, and `previous` is returned.
double offsetAtMoment(const OffsetSource& source, SerialDate t, RuleDates& dates, double previous);

// The moment the alarm setup's controls show: a day past the month's end carries over.
SerialDate alarmTimeFromControls(int day, int month, int year, int hour, int minute);

} // namespace orvant
