#pragma once
// What a double-click on a clock opens: the location setup for its name, the alarm list in its
// location's time for its time.

namespace orvant {

class Program;

// Clock n (1 to 8) takes a city of the list into slot 11 + n; its menu entry and its label in
// "Enable Clocks" take the name, and it is shown and drawn anew. Cancel changes nothing.
void chooseClockLocation(Program& program, int clock);
// The alarm list for alarms in the time of clock n's slot.
void openClockAlarmList(Program& program, int clock);
// The local clock's "Alarms": the alarm list in the local zone's time.
void openLocalClockAlarmList(Program& program);
// The local clock's location is the local row's: its location setup, asking first.
void chooseLocalClockLocation(Program& program);

} // namespace orvant
