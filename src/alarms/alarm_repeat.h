#pragma once
// The times of a repeating alarm: each one on its location's wall clock at the same time of day,
// whatever offset the location has on that day.

#include "core/offset_timeline.h"
#include "program/alarm_options.h"
#include "program/alarm_record.h"

#include <functional>
#include <optional>

namespace orvant {

// The repeat an alarm at wall time `wall` gets for `kind`: its day, month and weekday become the
// repeat's anchors (ChosenDays keeps `weekdays` as given).
AlarmRepeat repeatFor(RepeatKind kind, SerialDate wall, int weekdays = 0);
// Whether the repeat rings on the day of `wall`.
bool repeatRingsOn(const AlarmRepeat& repeat, SerialDate wall);
// The first wall time at or after `wall`, at its time of day, on a day the repeat rings.
SerialDate firstRepeatWallTime(const AlarmRepeat& repeat, SerialDate wall);
// The next wall time after `wall`'s day, at its time of day, on which the repeat rings.
SerialDate nextRepeatWallTime(const AlarmRepeat& repeat, SerialDate wall);

// The location's offsets about a wall time on its clock.
using WallTimeline = std::function<OffsetTimeline(SerialDate wall)>;

// The alarm's next time after it has rung: the first wall time of the repeat after the alarm's
// own whose GMT moment is later than `utcNow` plus a few seconds (a computer that slept through
// several of them rings once), placed on the location's clock as Set Alarm places it, with its
// offset and the summer-time window of its year. Nothing when the repeat has no next time
// within the dates a file can hold.
std::optional<AlarmRecord> nextRepeatAlarm(const AlarmRecord& rung, const AlarmRepeat& repeat,
                                           const WallTimeline& location, SerialDate utcNow);

} // namespace orvant
