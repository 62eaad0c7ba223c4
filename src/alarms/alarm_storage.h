#pragma once
// Loading and saving "orvant.alm" for the program, with the questions and messages the user
// gets when it cannot be read or written.

namespace orvant {

class Program;

// Replaces the table with the file's contents. A file that cannot be read brings the question
// whether to create a new one, again and again until the load succeeds; OK keeps the damaged
// file aside and writes an empty one. If that fails too (the user has been told), the table
// is left empty in memory.
void loadAlarmFile(Program& program);
// Replaces the file with alarmCount and positions 1..alarmCount; false (the user has been told,
// the old file is kept) when it cannot be written.
bool saveAlarmFile(Program& program);
// Start-up: with the watch held, load the file, take the pending copies, release the table.
void loadAlarmsAtStartUp(Program& program);

} // namespace orvant
