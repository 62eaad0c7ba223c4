#pragma once
// The local clock's shape: its size, title line and date line by its options, and the panel and
// "Enable Clocks" folding out below.

namespace orvant {

class LocalClock;
class Program;

// Size, title and the date line's pattern from "Small Size", localClockCity and localClockGmt;
// folds the panel in, stores smallLocalClock and has everything drawn again.
void applyLocalClockLayout(Program& program, LocalClock& clock);
// Folds the control panel out, or back in when it is out.
void toggleControlPanel(LocalClock& clock);
// "Clocks": "Enable Clocks" in the panel's place, its marks from the settings.
void showClockFrame(Program& program, LocalClock& clock);
// "Clocks Done": the control panel again.
void hideClockFrame(LocalClock& clock);

} // namespace orvant
