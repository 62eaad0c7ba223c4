#pragma once
// Putting a clock's own colours (and, for clocks 1 to 8, its location's name) on its window.

namespace orvant {

class Program;

// Clock 0 (the local clock): its three lines and the window take clockTextColor[0] on
// clockBackColor[0]. Clock n: its name line shows slot 11 + n's name, and the name and time
// lines take clock n's colours. Nothing while the window does not exist.
void applyClockColors(Program& program, int clock);

} // namespace orvant
