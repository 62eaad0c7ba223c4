#pragma once
// Loading and saving "orvant.alm" for the program, with the questions and messages the user
// gets when it cannot be read or written.

namespace orvant {

class Program;

// Replaces the table with the file's contents, less the alarms rung in this run that are still
// in it because their removal could not be written. A file that cannot be read brings the
// question whether to create a new one, once: OK keeps a damaged file aside and writes an empty
// one, Cancel leaves the file as it is. Either way the table is then empty, and the result false
// when no new file was written.
bool loadAlarmFile(Program& program);
// Replaces the file with alarmCount and positions 1..alarmCount; false (the user has been told,
// the old file is kept) when it cannot be written. Once written, the file holds no rung alarm.
bool saveAlarmFile(Program& program);
// Start-up: with the watch held, load the file and take the pending copies;
// the table stays for the run.
void loadAlarmsAtStartUp(Program& program);

} // namespace orvant
