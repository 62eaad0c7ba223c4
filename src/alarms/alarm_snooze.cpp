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
#include <utility>
#include <vector>

namespace orvant {

namespace {

// An alarm of the window a few minutes on, with the line it keeps.
struct SnoozedAlarm {
    AlarmRecord later;
    AlarmOptions line;
};

std::vector<SnoozedAlarm> snoozedAlarms(Program& p, int minutes) {
    const AlarmState& a = p.alarms;
    std::vector<SnoozedAlarm> snoozed;
    for (const AlarmRecord& rung : a.shownAlarmRecords) {
        const SerialDate utc = p.platform.utcNow();
        SnoozedAlarm s{
            snoozedAlarm(rung,
                         alarmLocationTimeline(p.world.slotTable, p.world.zoneLaws, rung, utc), utc,
                         minutes),
            {}};
        // The snoozed alarm keeps its sound; its repeat went on with the next time when it rang.
        if (const AlarmOptions* rang = optionsOf(a.shownAlarmOptions, rung)) {
            s.line.sound = rang->sound;
        }
        snoozed.push_back(std::move(s));
    }
    return snoozed;
}

// The file is read once and written once for all of them, so that a failed write stores none
// and a retry never stores an alarm twice.
bool snoozeIntoFile(Program& p, const std::vector<SnoozedAlarm>& snoozed) {
    AlarmState& a = p.alarms;
    const std::int16_t count = a.alarmCount;
    const auto pending = a.pending;
    // What the file held at the last read stays the book when nothing could be stored.
    std::vector<AlarmRecord> book = a.table;
    bool stored = false;
    if (loadAlarmFile(p)) {
        for (const SnoozedAlarm& s : snoozed) {
            addAlarmInOrder(a, s.later);
            putOptions(a.options, s.later, s.later, s.line);
        }
        refreshPendingAlarms(a);
        stored = saveAlarmFile(p);
    }
    if (!stored) {
        a.table = std::move(book);
        a.alarmCount = count;
        a.pending = pending;
    }
    return stored;
}

} // namespace

void addToLoadedTable(Program& p, const AlarmRecord& later) {
    AlarmState& a = p.alarms;
    const std::int16_t count = a.alarmCount;
    alarmAt(a, count); // the table reaches alarmCount before anything moves in it
    const int place = addAlarmInOrder(a, later);
    // The setup dialog goes on editing the same alarm, or a new one.
    if (a.editedAlarm && place <= *a.editedAlarm) {
        ++*a.editedAlarm;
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
    const AlarmHold snoozing(p.alarmHolds);
    const std::vector<SnoozedAlarm> snoozed = snoozedAlarms(p, minutes);
    if (a.alarmDialogState == kNoAlarmDialog) {
        if (!snoozeIntoFile(p, snoozed)) {
            return false;
        }
    } else {
        for (const SnoozedAlarm& s : snoozed) {
            addToLoadedTable(p, s.later);
            putOptions(a.options, s.later, s.later, s.line);
        }
    }
    a.shownAlarmRecords.clear();
    return true;
}

} // namespace orvant
