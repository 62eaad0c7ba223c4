#pragma once
// Snooze: the rung alarm again a few minutes from now, at the same location with the same
// message.

#include "program/alarm_record.h"

namespace orvant {

inline constexpr int kSnoozeChoices[] = {5, 10, 15};

// The alarm `minutes` from `locationNow` (the location's clock now), to the nearest whole
// minute, as the alarm list shows and the watch fires whole minutes. Its offset, summer-time
// window and GMT moment are those of the new time, as Set Alarm would store them.
AlarmRecord snoozedAlarm(const AlarmRecord& rung, SerialDate locationNow, int minutes);

} // namespace orvant
