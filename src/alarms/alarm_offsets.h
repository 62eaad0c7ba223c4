#pragma once
// The offset to GMT in effect at a location at some moment of any year, from the location's
// summer-time rule for that year: what an alarm is stored with, and what the local zone will be
// at the alarm's moment.

#include "core/offset_timeline.h"
#include "core/rule_dates.h"
#include "core/serial_date.h"
#include "core/zone_law.h"

#include <cstdint>
#include <string>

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

// The location's offsets over the year of the wall time `t` and the next: from the zone `zone`
// of the database when it is given and the database has it, else from the rule.
OffsetTimeline locationTimeline(const OffsetSource& source, const std::string& zone, SerialDate t,
                                const ZoneLawSource& zones);

// Where a time on a location's clock falls in GMT, and the offset in force then. A time the
// clock shows twice (the repeated hour) falls on the first; a time the clock skips (the hour
// summer time leaves out) on the instant it skips it, when the clock first passes it.
struct WallMoment {
    SerialDate gmt = 0;
    double offset = 0;
};
WallMoment placeWallTime(const OffsetTimeline& timeline, SerialDate wall);

// The moment the alarm setup's controls show: a day past the month's end carries over.
SerialDate alarmTimeFromControls(int day, int month, int year, int hour, int minute);

} // namespace orvant
