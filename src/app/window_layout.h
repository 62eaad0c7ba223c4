#pragma once
// The layout file and the windows it places: read at start-up, where a missing or damaged one
// arranges the windows, and written with the windows' present places.

namespace orvant {

class Program;

// Reads the layout (storage/layout_storage); when the defaults are taken, arranges the windows
// and writes the file. False when the user refused and the program is to end.
bool loadLayout(Program& program);
// Writes the layout with the windows' present places; a minimised main window is restored to
// take its normal place, and comes back minimised. False (the user has been told, the old file
// is kept) when it cannot be written.
bool saveLayout(Program& program);

} // namespace orvant
