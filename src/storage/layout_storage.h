#pragma once
// Loading and saving "orvant.ini" for the program, with the question the user gets when it is
// missing or damaged and the message when it cannot be written.

namespace orvant {

class Program;

// Reads the layout. A missing, short or unreadable file asks whether to start without
// settings: OK takes the defaults, arranges the windows and writes the file; false when the
// user refused and the program is to end. A first start takes the defaults without asking.
bool loadLayout(Program& program);
// Writes the layout with the windows' present places; a minimised main window is restored to
// take its normal place, and comes back minimised. False (the user has been told, the old file
// is kept) when it cannot be written.
bool saveLayout(Program& program);

} // namespace orvant
