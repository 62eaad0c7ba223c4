#pragma once
// The moment at which the desktop is to start ORVANT for its next alarm, and how that moment
// is written for the desktop's scheduler: in UTC, so that the computer's own zone cannot shift
// it.

#include "program/alarm_state.h"

#include <optional>
#include <string>

namespace orvant {

// The earliest GMT moment among positions 1..alarmCount of the table; none without alarms.
std::optional<SerialDate> nextAlarmMoment(const AlarmState& alarms);
// The moment to wake for an alarm at `alarmGmt` when it is `gmtNow`: the alarm's own, or half a
// minute from now for one due sooner or already due (a timer set in the past would never run),
// which the next start fires as a missed alarm.
SerialDate wakeMoment(SerialDate alarmGmt, SerialDate gmtNow);

// "2027-03-20 13:00:00 UTC", to the nearest second: a calendar expression of systemd.
std::string utcCalendarText(SerialDate gmt);
// "20270320T130000": the moment in a unit name.
std::string utcStamp(SerialDate gmt);

} // namespace orvant
