#pragma once
// The alarm windows that are open, if any: the alarm window, the alarm list and the alarm setup.
// Each is created when it opens and deleted when it closes.

#include <QPointer>

namespace orvant {

class AlarmForm;
class XAlarm;
class SetAlarm;

struct AlarmWindows {
    AlarmWindows() = default;
    ~AlarmWindows(); // the alarm window has no parent window to delete it
    AlarmWindows(const AlarmWindows&) = delete;
    AlarmWindows& operator=(const AlarmWindows&) = delete;

    QPointer<AlarmForm> alarmform;
    QPointer<XAlarm> xalarm;
    QPointer<SetAlarm> setalarm;
};

} // namespace orvant
