#pragma once
// Which windows stay above all others, and the mode in which only those are shown.

namespace orvant {

class LocalClock;
class Program;

// Every existing window (the local clock by its "Stay on Top" box, clocks 1 to 8 and the main
// window by stayOnTop) is made to stay on top or not; first those that do not, then those that
// do. A value other than 0 and 1 leaves the window as it is. Nothing is moved or activated.
void applyStayOnTop(Program& program);
// Hides clocks 1 to 8 and the main window unless they stay on top; they stay enabled.
void hideNonTopWindows(Program& program);
// A marker in "Enable Clocks" clicked (1 to 8 a clock, 9 the main window): its window's
// stay-on-top mark switches.
void toggleStayMark(Program& program, LocalClock& clock, int window);
// A double-click on the local clock's title or date: only the stay-on-top windows, or all.
void toggleTopOnly(Program& program, LocalClock& clock);

} // namespace orvant
