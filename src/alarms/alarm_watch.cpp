#include "alarms/alarm_watch.h"

#include "alarms/alarm_due.h"
#include "alarms/alarm_form.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/xalarm.h"
#include "program/program.h"

namespace orvant {

namespace {

AlarmForm& loadedAlarmForm(Program& p) {
    if (p.alarmWindows.alarmform == nullptr) {
        auto* form = new AlarmForm(p);
        p.alarmWindows.alarmform = form;
        p.adoptWindow(form); // it has no parent window to delete it
        form->load();
    }
    return *p.alarmWindows.alarmform;
}

void compactLoadedTable(Program& p) {
    compactAlarms(p.alarms);
    refreshPendingAlarms(p.alarms);
    if (XAlarm* list = p.alarmWindows.xalarm) {
        list->colourRows();
        list->writeRowTexts();
    }
}

// The file may have changed since the pending copies were taken (edited by hand, or by another
// program): the fired alarms are taken out of the table as read by what they hold, not by
// their old positions, so that alarms put in meanwhile survive.
void compactFileTable(Program& p) {
    AlarmState& a = p.alarms;
    loadAlarmFile(p);
    removeFiredAlarms(a, a.firedAlarms);
    refreshPendingAlarms(a);
    saveAlarmFile(p);
    releaseAlarmTable(a);
}

} // namespace

void checkAlarms(Program& p) {
    AlarmState& a = p.alarms;
    if (a.alarmCount == 0 || p.alarmsHeld == 1) {
        return;
    }
    for (PendingAlarm& entry : a.pending) {
        if (!(entry.alarmTime > 0)) {
            continue;
        }
        const SerialDate now = p.platform.now();
        if (!isAlarmDue(entry, now, p.slotTable.localOffset)) {
            continue;
        }
        AlarmForm& form = loadedAlarmForm(p);
        // The first sound has run by now; the window shows the location's time after it.
        const SerialDate locationNow =
            locationTimeNow(p.platform.now(), entry.alarmOffset, p.slotTable.localOffset);
        form.showAlarm(entry, locationNow);
        presentAlarmWindow(form);
        a.firedAlarms.push_back(entry);
        entry = PendingAlarm{};
        a.alarmFired = 1;
    }
    if (a.alarmFired == 1) {
        processFiredAlarms(p);
        checkAlarms(p); // alarms that have moved up into the pending copies
    }
}

void processFiredAlarms(Program& p) {
    AlarmState& a = p.alarms;
    if (a.alarmFired == 1) {
        p.alarmsHeld = 1;
    }
    switch (a.alarmDialogState) {
    case kAlarmSetupOpen: {
        const int before = a.alarmCount;
        compactLoadedTable(p);
        // The setup dialog goes on editing the same alarm, now higher up.
        a.selectedAlarm = static_cast<std::int16_t>(a.selectedAlarm + a.alarmCount - before);
        break;
    }
    case kAlarmListOpen:
        compactLoadedTable(p);
        if (XAlarm* list = p.alarmWindows.xalarm) {
            list->listEdited = true; // the file follows when the list closes
        }
        break;
    default:
        compactFileTable(p);
        break;
    }
    a.firedAlarms.clear();
    a.alarmFired = 0;
    p.alarmsHeld = 0;
}

} // namespace orvant
