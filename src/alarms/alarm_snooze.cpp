#include "alarms/alarm_snooze.h"

#include "alarms/alarm_file.h"
#include "alarms/alarm_list_view.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/snooze.h"
#include "program/program.h"
#include "storage/data_file_access.h"

#include <algorithm>

namespace orvant {

namespace {

bool snoozeIntoFile(Program& p, const AlarmRecord& later, const AlarmOptions& line) {
    AlarmState& a = p.alarms;
    const std::int16_t count = a.alarmCount;
    const auto pending = a.pending;
    bool stored = false;
    if (loadAlarmFile(p)) {
        addAlarmInOrder(a, later);
        putOptions(a.options, later, later, line);
        refreshPendingAlarms(a);
        stored = saveAlarmFile(p);
    }
    if (!stored) {
        a.alarmCount = count;
        a.pending = pending;
    }
    releaseAlarmTable(a);
    return stored;
}

} // namespace

void addToLoadedTable(Program& p, const AlarmRecord& later) {
    AlarmState& a = p.alarms;
    const std::int16_t count = a.alarmCount;
    alarmAt(a, count); // the table reaches alarmCount before anything moves in it
    const int place = addAlarmInOrder(a, later);
    // The setup dialog goes on editing the same alarm, or a new one.
    if (a.selectedAlarm > count) {
        a.selectedAlarm = static_cast<std::int16_t>(a.alarmCount + 1);
    } else if (place <= a.selectedAlarm) {
        a.selectedAlarm = static_cast<std::int16_t>(a.selectedAlarm + 1);
    }
    if (AlarmListView* list = openAlarmListView(p)) {
        list->showTable();
        list->noteTableEdited();
    }
}

AlarmRecord rungAlarmRecord(const AlarmState& a, const PendingAlarm& rung, int position) {
    const auto at = static_cast<std::size_t>(position);
    if (at < a.table.size() && pendingCopy(a.table[at]) == rung) {
        return a.table[at];
    }
    // The file may have changed since the pending copy was taken: found by what it holds.
    const auto end = a.table.begin() + std::min<std::ptrdiff_t>(std::max<int>(a.alarmCount, 0) + 1,
                                                                std::ssize(a.table));
    if (!a.table.empty()) {
        const auto found = std::find_if(a.table.begin() + 1, end, [&rung](const AlarmRecord& r) {
            return pendingCopy(r) == rung;
        });
        if (found != end) {
            return *found;
        }
    }
    return {rung.alarmTime,
            rung.locationName,
            rung.gmtTime,
            rung.alarmOffset,
            rung.alarmOffset,
            rung.alarmOffset,
            0,
            0,
            0,
            rung.message};
}

bool snoozeShownAlarm(Program& p, int minutes) {
    AlarmState& a = p.alarms;
    // A question about the file may open a modal loop in which the tick goes on.
    const std::int16_t held = p.alarmsHeld;
    p.alarmsHeld = 1;
    bool stored = true;
    // One at a time, each dropped once it is stored, so that a retry after a failed write
    // never stores an alarm twice.
    while (stored && !a.shownAlarmRecords.empty()) {
        const AlarmRecord& rung = a.shownAlarmRecords.front();
        const SerialDate utc = p.platform.utcNow();
        const AlarmRecord later = snoozedAlarm(
            rung, alarmLocationTimeline(p.slotTable, p.zoneLaws, rung, utc), utc, minutes);
        // The snoozed alarm keeps its sound; its repeat went on with the next time when it rang.
        AlarmOptions line;
        if (const AlarmOptions* rang = optionsOf(a.shownAlarmOptions, rung)) {
            line.sound = rang->sound;
        }
        if (a.alarmDialogState == kNoAlarmDialog) {
            stored = snoozeIntoFile(p, later, line);
        } else {
            addToLoadedTable(p, later);
            putOptions(a.options, later, later, line);
        }
        if (stored) {
            a.shownAlarmRecords.erase(a.shownAlarmRecords.begin());
        }
    }
    p.alarmsHeld = held;
    return stored;
}

} // namespace orvant
