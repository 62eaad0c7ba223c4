#pragma once
// Making a clock window when it is needed: its controls connected to what they do and, for the
// local clock, its panel set from the settings.

namespace orvant {

class Program;

// Creates clock i's window (hidden), registers it in OpenWindows::clocks and tells of it
// (ClockState::newWindows).
void makeClockWindow(Program& program, int clock);

} // namespace orvant
