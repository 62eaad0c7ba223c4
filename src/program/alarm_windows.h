#pragma once
// The alarm windows that are open, if any: the alarm window, the alarm list, the list of every
// alarm and the alarm setup.
// Each is created when it opens and deleted when it closes.

#include <QPointer>

namespace orvant {

class AlarmWindow;
class AllAlarmsDialog;
class AlarmListDialog;
class AlarmSetupDialog;

struct AlarmWindows {
    QPointer<AlarmWindow> alarmWindow;
    QPointer<AlarmListDialog> alarmList;
    QPointer<AllAlarmsDialog> allAlarms;
    QPointer<AlarmSetupDialog> alarmSetup;
};

} // namespace orvant
