#pragma once
// Snooze: the rung alarm again a few minutes from now, at the same location with the same
// message.

#include "core/offset_timeline.h"
#include "program/alarm_record.h"

namespace orvant {

inline constexpr int kSnoozeChoices[] = {5, 10, 15};

// The alarm `minutes` after the GMT moment `utcNow`, to the nearest whole minute, as the alarm
// list shows and the watch fires whole minutes. Its time is what the location's clock (the
// offsets `location`) shows then, also across a change of its offset; its summer-time window is
// that of the new time's year, as Set Alarm would store it.
AlarmRecord snoozedAlarm(const AlarmRecord& rung, const OffsetTimeline& location, SerialDate utcNow,
                         int minutes);

} // namespace orvant
