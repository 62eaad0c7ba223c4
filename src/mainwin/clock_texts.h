#pragma once
// Asking the clock windows that exist to show the time: each draws its own texts.

#include <string>

namespace orvant {

class Program;

// Clocks 1 to 8, shown or not, in the separate-clock formats.
void drawSeparateClockTimes(Program& program);
// The local/GMT clock's share of drawMainTimes: its time unless the tick draws it every
// second, and its date.
void drawLocalClock(Program& program);
// The local/GMT clock's title follows a new local row named `name`.
void showLocalNameOnClock(Program& program, const std::string& name);
// Bold or normal names and times of clocks 1 to 8, keeping their size.
void applyClockFonts(Program& program);

} // namespace orvant
