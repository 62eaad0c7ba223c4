#pragma once
// The alarm windows that are open, if any: the alarm window, the alarm list, the list of every
// alarm and the alarm setup.
// Each is created when it opens and deleted when it closes.

#include <QPointer>

namespace orvant {

class AlarmForm;
class AllAlarms;
class XAlarm;
class SetAlarm;

struct AlarmWindows {
    QPointer<AlarmForm> alarmform;
    QPointer<XAlarm> xalarm;
    QPointer<AllAlarms> allalarms;
    QPointer<SetAlarm> setalarm;
};

} // namespace orvant
