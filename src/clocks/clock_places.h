#pragma once
// The clock windows' places as the layout keeps them: taken from the windows before a save,
// given to them as they open, and the fixed arrangement of every window. A clock takes part
// once its window is registered in OpenWindows::clocks.

namespace orvant {

class Program;

// Every enabled clock's stored place takes its window's present place.
void rememberClockPositions(Program& program);
// One clock's stored place takes its window's place, enabled or not.
void rememberClockPosition(Program& program, int clock);
// The clock's window goes to its stored place; a place on no present screen (a monitor
// removed since) is moved wholly onto the nearest one.
void placeClockWindow(Program& program, int clock);
// The windows' fixed places: the local clock top right, clocks 1 to 8 in a column on the left,
// the main window between them. Stored places of disabled clocks are kept.
void arrangeWindows(Program& program);

} // namespace orvant
