#pragma once
// The "Show interval" submenu: at every full hour, and at the quarter or half hours the interval
// asks for, the clock windows and the main window come to the front, with "hour.wav" on the
// hour and "quarter.wav" at the other marks when "Sound" is on.

namespace orvant {

class Program;

// An interval entry (0, 15, 30 or 60 minutes); any other number, which only a file can give,
// is taken without moving the check mark.
void chooseShowInterval(Program& program, int minutes);
// The tick's minute work while an interval is set: at a mark of the interval, the first time in
// its minute and with no editing window open, chimes (when "Sound" is on) and returns true.
bool chimeAtIntervalMark(Program& program);
// Brings the shown clock windows and then the main window to the front, whatever the minute.
void raiseClocks(Program& program);

} // namespace orvant
