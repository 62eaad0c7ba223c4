#include "alarms/alarm_watch.h"

#include "alarms/alarm_due.h"
#include "alarms/alarm_list_view.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_rung_options.h"
#include "alarms/alarm_snooze.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/alarm_window.h"
#include "program/program.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace orvant {

namespace {

AlarmWindow& loadedAlarmForm(Program& p) {
    if (p.windows.alarms.alarmWindow == nullptr) {
        auto* form = new AlarmWindow(p);
        p.windows.alarms.alarmWindow = form;
        p.windows.adopt(form); // it has no parent window to delete it
        form->load();
    }
    return *p.windows.alarms.alarmWindow;
}

// The alarms of one pass: they share one window.
struct Ringing {
    std::vector<PendingAlarm> shown;
    std::vector<AlarmRecord> records;
};

bool anyPendingDue(const AlarmState& a, SerialDate utc) {
    return std::any_of(a.pending.begin(), a.pending.end(),
                       [utc](const PendingAlarm& e) { return isAlarmDue(e, utc); });
}

// Rings the due pending copies, with their whole records from the table in memory; the copies
// it has rung come back. Until a write succeeds they stay noted as rung, so that no later load
// brings them back.
std::vector<PendingAlarm> ringDuePending(AlarmState& a, SerialDate utc, Ringing& ringing) {
    std::vector<PendingAlarm> rung;
    for (std::size_t i = 0; i < a.pending.size(); ++i) {
        PendingAlarm& entry = a.pending[i];
        if (!isAlarmDue(entry, utc)) {
            continue;
        }
        ringing.records.push_back(rungAlarmRecord(a, entry, static_cast<int>(i) + 1));
        ringing.shown.push_back(entry);
        a.firedAlarms.push_back(entry);
        rung.push_back(entry);
        entry = PendingAlarm{};
    }
    return rung;
}

// Rings and takes out the due alarms at the front of the table (in ascending gmtTime, the rung
// ones already out): those that stood behind the six pending copies, or that the copies did not
// know of. Returns how many.
int ringDueFront(AlarmState& a, SerialDate utc, Ringing& ringing) {
    const int count = std::max<int>(a.alarmCount, 0);
    alarmAt(a, count);
    const auto first = a.table.begin() + 1;
    const auto end = first + count;
    const auto due = std::find_if(
        first, end, [utc](const AlarmRecord& r) { return !isAlarmDue(pendingCopy(r), utc); });
    for (auto r = first; r != due; ++r) {
        ringing.shown.push_back(pendingCopy(*r));
        a.firedAlarms.push_back(ringing.shown.back());
        ringing.records.push_back(std::move(*r));
    }
    const auto taken = static_cast<int>(due - first);
    if (taken > 0) {
        std::fill(std::move(due, end, first), end, AlarmRecord{});
    }
    a.alarmCount = static_cast<std::int16_t>(count - taken);
    return taken;
}

// The list or the setup dialog holds the table: the rung alarms leave it in memory.
void compactLoadedTable(Program& p, SerialDate utc, Ringing& ringing) {
    AlarmState& a = p.alarms;
    compactAlarms(a);
    const int front = ringDueFront(a, utc, ringing);
    refreshPendingAlarms(a);
    if (a.alarmDialogState == kAlarmSetupOpen && front > 0 && a.editedAlarm) {
        // The dialog's alarm moves up with the rest, or is new when it has rung itself.
        if (*a.editedAlarm <= front) {
            a.editedAlarm.reset();
        } else {
            *a.editedAlarm -= front;
        }
    }
    if (AlarmListView* list = openAlarmListView(p)) {
        list->showTable();
    }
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

void showRinging(Program& p, Ringing& ringing, const std::optional<SleepSpan>& slept) {
    AlarmState& a = p.alarms;
    AlarmWindow& form = loadedAlarmForm(p);
    // Read again: the window's opening may have taken time.
    const SerialDate utc = p.platform.utcNow();
    const SerialDate locationNow = utc + alarmLocationOffset(p.world.slotTable, p.world.zoneLaws,
                                                             ringing.records.back(), utc) *
                                             kHour;
    form.showAlarms(ringing.shown, locationNow, false, slept);
    a.shownAlarmRecords = std::move(ringing.records);
    presentAlarmWindow(form);
}

} // namespace

// Every alarm due rings in this one pass, however many: the file, when no alarm window holds the
// table, is read once and written once.
void checkAlarms(Program& p) {
    AlarmState& a = p.alarms;
    if (a.alarmCount == 0 || p.alarmHolds.isSet()) {
        return;
    }
    // Alarms due while the computer slept ring in this pass, all in one window, each marked.
    const std::optional<SleepSpan> slept = p.sleep.takeUnrung();
    const SerialDate utc = p.platform.utcNow();
    if (!anyPendingDue(a, utc)) {
        return;
    }
    // A question about the file may open a modal loop in which the tick goes on.
    const AlarmHold passHold(p.alarmHolds);
    a.alarmFired = 1;
    Ringing ringing;
    switch (a.alarmDialogState) {
    case kAlarmSetupOpen: {
        ringDuePending(a, utc, ringing);
        // The setup dialog goes on editing the same alarm, now higher up; if that alarm has
        // rung itself, with it as a new alarm: Set Alarm stores it again, Delete Alarm has
        // nothing to remove.
        if (a.editedAlarm) {
            const CompactedPlace place = placeAfterCompaction(a, *a.editedAlarm);
            a.editedAlarm = place.removed ? std::nullopt : std::optional<int>(place.position);
        }
        compactLoadedTable(p, utc, ringing);
        keepRungOptions(p, ringing.records);
        storeNextRepeats(p, ringing.records, utc, true);
        break;
    }
    case kAlarmListOpen:
        ringDuePending(a, utc, ringing);
        compactLoadedTable(p, utc, ringing);
        keepRungOptions(p, ringing.records);
        storeNextRepeats(p, ringing.records, utc, true);
        if (AlarmListView* list = openAlarmListView(p)) {
            list->noteTableEdited(); // the file follows when the list closes
        }
        break;
    default: {
        // The file may have changed since the pending copies were taken (edited by hand, or by
        // another program): the rung alarms leave the table as read by what they hold, not by
        // their old positions, so that alarms put in meanwhile survive.
        const std::int16_t count = a.alarmCount;
        if (loadAlarmFile(p)) {
            const std::vector<PendingAlarm> rung = ringDuePending(a, utc, ringing);
            removeFiredAlarms(a, rung);
            ringDueFront(a, utc, ringing);
            keepRungOptions(p, ringing.records);
            // The next times go into the file with the removal of the rung alarms, in one write.
            storeNextRepeats(p, ringing.records, utc, false);
            refreshPendingAlarms(a);
            saveAlarmFile(p);
        } else {
            // No table: the pending copies ring and go on as they are.
            ringDuePending(a, utc, ringing);
            keepRungOptions(p, ringing.records);
            a.alarmCount = count;
        }
        break;
    }
    }
    if (!ringing.shown.empty()) {
        showRinging(p, ringing, slept);
    }
    a.alarmFired = 0;
}

} // namespace orvant
