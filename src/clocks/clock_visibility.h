#pragma once
// Which of the nine clock windows are on screen and where: index 0 is the local clock, 1 to 8
// the separate clocks. A window exists from its first showing until it is hidden again.

namespace orvant {

class Program;

// Enables clock i and shows it at its stored place, made anew if it does not exist, with its
// size, colours and texts; then every window's stay-on-top state.
void showClock(Program& program, int clock);
// Stores clock i's place, disables it and destroys its window.
void hideClock(Program& program, int clock);
// Start-up: every clock that is shown, in the order 0 to 8.
void showEnabledClocks(Program& program);
// The user switches clock i on or off (its menu entry, its label in "Enable Clocks"); the
// setup then counts as changed.
void switchClock(Program& program, int clock);
// The user asks for the local clock (a double-click on the main window's time); showing it
// when it was off changes the setup.
void showLocalClock(Program& program);
// "Unload" on the local clock's panel: the main window and its system-time label come back,
// the local clock goes, and the next tick redraws everything.
void unloadLocalClock(Program& program);
// "Arrange": the windows' fixed places, the local clock staying on top.
void arrangeClockWindows(Program& program);

} // namespace orvant
