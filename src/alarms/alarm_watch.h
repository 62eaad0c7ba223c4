#pragma once
// The alarm watch: once a minute, and after every change to the alarms, it looks whether one
// of the next six alarms has fallen due, shows it and removes it from the table and the file.

namespace orvant {

class Program;

// One watch pass; does nothing while there are no alarms or the watch is held.
void checkAlarms(Program& program);
// Removes the alarms the pass has fired: from the table in memory while the alarm list or the
// setup dialog is open (the list saves the file when it closes), else from the file.
void processFiredAlarms(Program& program);

} // namespace orvant
