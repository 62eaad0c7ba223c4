#pragma once
// The windows' places as the layout keeps them: taken from the windows before a save, given to
// the main window at start-up, and the fixed arrangement. A clock takes part once its window
// is registered in Program::clockWindows.

namespace orvant {

class Program;

// Every enabled clock's stored place takes its window's present place.
void rememberClockPositions(Program& program);
// One clock's stored place takes its window's place, enabled or not.
void rememberClockPosition(Program& program, int clock);
// The clock's window goes to its stored place; a place on no present screen (a monitor
// removed since) is moved wholly onto the nearest one.
void placeClockWindow(Program& program, int clock);
// The main window's place, size and state into the layout.
void rememberMainGeometry(Program& program);
// The main window takes the layout's state, place and size; a place wholly off every screen
// is brought onto the primary screen.
void applyMainGeometry(Program& program);
// The windows' fixed places: the local clock top right, clocks 1 to 8 in a column on the left,
// the main window between them. Stored places of disabled clocks are kept.
void arrangeWindows(Program& program);
// The main window stays on top of other windows when its stayOnTop entry is 1.
void applyMainStayOnTop(Program& program);

} // namespace orvant
