#pragma once
// Snooze in the alarm window: the shown alarm goes back into the table and the file a few
// minutes on, in its sorted place.

#include "program/alarm_state.h"

namespace orvant {

class Program;

// The whole record of the alarm at pending `position` (1-based) that has just rung, from the
// table in memory (at that position, else wherever it now stands); when the table does not hold
// it, one made from the pending copy that keeps the offset it rang with.
AlarmRecord rungAlarmRecord(const AlarmState& alarms, const PendingAlarm& rung, int position);

// Stores the alarm window's alarms again, each `minutes` from now on its location's clock: into the
// table in memory while the alarm list is open (its Done writes the file), else into the file.
// False when the file could not be written (the user has been told); nothing has then changed.
bool snoozeShownAlarm(Program& program, int minutes);

// Adds an alarm to the table the alarm list holds, in its sorted place: the setup dialog goes on
// editing the same alarm, and the list shows it and writes the file at Done.
void addToLoadedTable(Program& program, const AlarmRecord& alarm);

} // namespace orvant
