#pragma once
// The texts of the clock windows: the local/GMT clock's date and time and the eight separate
// clocks' times, written into the labels of whichever clock windows exist.

namespace orvant {

class Program;

// Clocks 1 to 8, shown or not, in the separate-clock formats.
void drawSeparateClockTimes(Program& program);
// The local/GMT clock's time without seconds, with them, and its date line.
void drawLocalClockTime(Program& program);
void drawLocalClockSeconds(Program& program);
void drawLocalClockDate(Program& program);
// The local/GMT clock's share of drawMainTimes: its time unless the tick draws it every
// second, and its date; nothing while it is off.
void drawLocalClock(Program& program);
// Bold or normal names and times of clocks 1 to 8, keeping their size.
void applyClockFonts(Program& program);

} // namespace orvant
