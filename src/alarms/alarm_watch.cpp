#include "alarms/alarm_watch.h"

#include "alarms/alarm_due.h"
#include "alarms/alarm_form.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_snooze.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/xalarm.h"
#include "program/program.h"

#include <utility>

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
// program): the load takes the fired alarms out of the table as read by what they hold, not by
// their old positions, so that alarms put in meanwhile survive. Until a write succeeds they stay
// noted as rung, so that no later load brings them back.
void compactFileTable(Program& p) {
    AlarmState& a = p.alarms;
    const std::int16_t count = a.alarmCount;
    if (loadAlarmFile(p)) {
        removeFiredAlarms(a, {}); // alarms the file marks as rung
        refreshPendingAlarms(a);
        saveAlarmFile(p);
    } else {
        // No table to compact: the pending copies go on as they are, the fired ones cleared.
        a.alarmCount = count;
    }
    releaseAlarmTable(a);
}

// Where the alarm at `position` stands once compactAlarms has run, and whether it is still there.
struct CompactedPlace {
    int position = 0;
    bool removed = false;
};

CompactedPlace placeAfterCompaction(const AlarmState& a, int position) {
    CompactedPlace place{position, false};
    for (int i = 1; i <= a.alarmCount && i <= position; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const SerialDate gmt = i <= kPendingCount    ? a.pending[at - 1].gmtTime
                               : at < a.table.size() ? a.table[at].gmtTime
                                                     : 0;
        if (gmt == 0) {
            if (i == position) {
                place.removed = true;
            } else {
                --place.position;
            }
        }
    }
    return place;
}

// `shownInPass`: an alarm of this pass is in the window already, so the next joins it.
void watchPass(Program& p, bool& shownInPass) {
    AlarmState& a = p.alarms;
    if (a.alarmCount == 0 || p.alarmsHeld == 1) {
        return;
    }
    for (std::size_t i = 0; i < a.pending.size(); ++i) {
        PendingAlarm& entry = a.pending[i];
        if (!(entry.alarmTime > 0)) {
            continue;
        }
        if (!isAlarmDue(entry, p.platform.utcNow())) {
            continue;
        }
        AlarmForm& form = loadedAlarmForm(p);
        AlarmRecord rung = rungAlarmRecord(p, entry, static_cast<int>(i) + 1);
        // Read again: the window's opening may have taken time.
        const SerialDate utc = p.platform.utcNow();
        const SerialDate locationNow =
            utc + alarmLocationOffset(p.slotTable, p.zoneLaws, rung, utc) * kHour;
        if (!shownInPass) {
            a.shownAlarmRecords.clear();
        }
        form.showAlarm(entry, locationNow, shownInPass);
        shownInPass = true;
        a.shownAlarmRecords.push_back(std::move(rung));
        presentAlarmWindow(form);
        a.firedAlarms.push_back(entry);
        entry = PendingAlarm{};
        a.alarmFired = 1;
    }
    if (a.alarmFired == 1) {
        processFiredAlarms(p);
        watchPass(p, shownInPass); // alarms that have moved up into the pending copies
    }
}

} // namespace

void checkAlarms(Program& p) {
    bool shownInPass = false;
    watchPass(p, shownInPass);
}

void processFiredAlarms(Program& p) {
    AlarmState& a = p.alarms;
    if (a.alarmFired == 1) {
        p.alarmsHeld = 1;
    }
    switch (a.alarmDialogState) {
    case kAlarmSetupOpen: {
        const CompactedPlace place = placeAfterCompaction(a, a.selectedAlarm);
        compactLoadedTable(p);
        // The setup dialog goes on editing the same alarm, now higher up; if that alarm has
        // rung itself, with it as a new alarm: Set Alarm stores it again, Delete Alarm has
        // nothing to remove.
        a.selectedAlarm =
            static_cast<std::int16_t>(place.removed ? a.alarmCount + 1 : place.position);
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
    a.alarmFired = 0;
    p.alarmsHeld = 0;
}

} // namespace orvant
