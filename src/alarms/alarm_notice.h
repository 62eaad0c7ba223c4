#pragma once
// The alarm window's alarms as texts: the heading under which each message stands, and the
// desktop notification that goes out with the window, with the window's Stop and Snooze.

#include "core/date_pattern.h"
#include "core/sleep_watch.h"
#include "platform/platform.h"
#include "program/alarm_record.h"

#include <QString>
#include <optional>
#include <vector>

namespace orvant {

// An alarm the window shows, and whether it fell due while the computer slept.
struct RungAlarm {
    PendingAlarm alarm;
    bool missed = false;
};

// The alarms of one pass, each marked when `slept` holds its GMT moment.
std::vector<RungAlarm> rungAlarms(const std::vector<PendingAlarm>& alarms,
                                  const std::optional<SleepSpan>& slept);

// The alarm's time and location, and for one missed while asleep that it was due then.
QString rungAlarmHeading(const RungAlarm& rung, const DateNames& names);

// The notification's action keys.
inline const QString kNoticeStop = QStringLiteral("stop");
inline const QString kNoticeSnooze = QStringLiteral("snooze-5");
inline constexpr int kNoticeSnoozeMinutes = 5;

// "ORVANT - ALARM", critical, with "Stop" and "Snooze 5 min"; the body gives each alarm's
// location, its time there and its message.
DesktopNotice alarmNotice(const std::vector<RungAlarm>& alarms, const DateNames& names);

} // namespace orvant
