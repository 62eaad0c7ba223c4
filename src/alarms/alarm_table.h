#pragma once
// The operations that reorder the alarm table. Positions count from 1; the table is held in
// ascending gmtTime so that its first six entries are always the next alarms due.

#include "program/alarm_state.h"

#include <vector>

namespace orvant {

// The five fields of a record that the pending entries keep.
PendingAlarm pendingCopy(const AlarmRecord& record);
// The record at `position` (1-based); the table grows to hold it when needed.
AlarmRecord& alarmAt(AlarmState& alarms, int position);
// A fresh, empty table with room for `count` alarms.
void makeAlarmRoom(AlarmState& alarms, int count);

// Copies positions 1..6 (empty ones too) into the pending entries.
void refreshPendingAlarms(AlarmState& alarms);
// Writes the pending entries back over positions 1..6, so that fired alarms get gmtTime 0, then
// removes every alarm with gmtTime 0 and lowers alarmCount. Neither saves nor refreshes.
void compactAlarms(AlarmState& alarms);
// Removes from the table as it stands one alarm for each fired copy that matches its stored
// copy fields, and every alarm marked fired (gmtTime 0); the rest keep their order. For a table
// read afresh from the file, whose positions the pending copies may no longer match.
void removeFiredAlarms(AlarmState& alarms, const std::vector<PendingAlarm>& fired);
// Adds the alarm in its sorted place (before those of an equal gmtTime), raising alarmCount;
// returns its position.
int addAlarmInOrder(AlarmState& alarms, const AlarmRecord& alarm);
// Moves the entry at position alarmCount before every entry with an equal or later gmtTime;
// refreshes the pending entries when it lands among the first six.
void insertLastInOrder(AlarmState& alarms);
// Moves the entry at editedAlarm to position alarmCount; refreshes the pending entries when it
// came from the first six.
void moveEditedToEnd(AlarmState& alarms);
// The two above in one step, for an alarm given a new time: the entry at editedAlarm goes
// before every other entry with an equal or later gmtTime, and only the entries between its old
// and new place move. Refreshes the pending entries when either place is among the first six.
void moveEditedInOrder(AlarmState& alarms);

} // namespace orvant
