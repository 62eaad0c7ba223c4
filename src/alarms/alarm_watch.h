#pragma once
// The alarm watch: once a minute, and after every change to the alarms, it looks whether one
// of the next six alarms has fallen due; then every alarm due is shown in one window and
// removed from the table and the file.

namespace orvant {

class Program;

// One watch pass; does nothing while there are no alarms or the watch is held. The alarms rung
// leave the table in memory while the alarm list or the setup dialog is open (the list saves
// the file when it closes), else the file.
void checkAlarms(Program& program);

} // namespace orvant
