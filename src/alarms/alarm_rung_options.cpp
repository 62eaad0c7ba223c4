#include "alarms/alarm_rung_options.h"

#include "alarms/alarm_location.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_repeat.h"
#include "alarms/alarm_snooze.h"
#include "alarms/alarm_table.h"
#include "program/program.h"

namespace orvant {

void keepRungOptions(Program& p, const std::vector<AlarmRecord>& rung) {
    if (rung.empty()) {
        return; // nothing rang: the window keeps what it shows
    }
    AlarmState& a = p.alarms;
    a.shownAlarmOptions.clear();
    for (const AlarmRecord& r : rung) {
        if (const AlarmOptions* line = optionsOf(a.options, r)) {
            a.shownAlarmOptions.push_back(*line);
        }
    }
    a.shownAlarmSound = {};
    if (const AlarmOptions* line = optionsOf(a.shownAlarmOptions, rung.back())) {
        a.shownAlarmSound = line->sound;
    }
}

void storeNextRepeats(Program& p, const std::vector<AlarmRecord>& rung, SerialDate utcNow,
                      bool listHoldsTable) {
    AlarmState& a = p.alarms;
    for (const AlarmRecord& r : rung) {
        const AlarmOptions* line = optionsOf(a.options, r);
        if (line == nullptr || line->repeat.kind == RepeatKind::None) {
            continue;
        }
        // The location's offsets about each wall time tried, from its zone when a row or clock
        // shows it following one, else from the rule the alarm was set with.
        const WallTimeline location = [&p, &r](SerialDate wall) {
            return alarmLocationTimeline(p.world.slotTable, p.world.zoneLaws, r,
                                         wall - r.alarmOffset * kHour);
        };
        const std::optional<AlarmRecord> next = nextRepeatAlarm(r, line->repeat, location, utcNow);
        if (!next) {
            continue; // the repeat has ended: the line goes with its alarm at the next write
        }
        // The line first, so that the list shows the next time as repeating.
        putOptions(a.options, r, *next, AlarmOptions(*line));
        if (listHoldsTable) {
            addToLoadedTable(p, *next);
        } else {
            addAlarmInOrder(a, *next);
        }
    }
}

} // namespace orvant
