/*
 * Takes the alarm table through the life of a list window: one function reads the file, one writes
 * it back, one releases the watch, and a list needs them in that order. When both lists are
 * recorded as open, the alarm list comes first.
 */
#include "alarms/alarm_list_view.h"

#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/alarm_watch.h"
#include "alarms/all_alarms.h"
#include "program/edit_windows.h"
#include "program/program.h"

namespace orvant {

AlarmListView* openAlarmListView(Program& p) {
    if (AlarmListDialog* list = p.windows.alarms.alarmList) {
        return list;
    }
    if (AllAlarmsDialog* list = p.windows.alarms.allAlarms) {
        return list;
    }
    return nullptr;
}

void beginAlarmTableView(Program& p) {
    p.alarms.alarmDialogState = kAlarmListOpen;
    editWindowOpened(p);
    loadAlarmFile(p);
}

void endAlarmTableView(Program& p, bool& edited) {
    p.platform.setBusyCursor(true);
    // A pass that fires alarms changes the table again; the file follows each time.
    while (edited) {
        // Cleared first, so that a change made during this round raises it again.
        edited = false;
        refreshPendingAlarms(p.alarms);
        saveAlarmFile(p);
        checkAlarms(p);
    }
    p.platform.setBusyCursor(false);
}

void afterAlarmTableView(Program& p) {
    p.alarms.alarmDialogState = kNoAlarmDialog;
    checkAlarms(p);
    // No minute is 63, so the next comparison with the clock finds a new one.
    p.tick.lastMinute = 63;
    editWindowClosed(p);
}

} // namespace orvant
