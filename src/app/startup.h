#pragma once
// The start-up sequence: settings read, main window built and shown, every time computed and
// drawn, the tick started.

namespace orvant {

class Program;

// False when the user refused the default settings: the program ends without a window.
bool startUp(Program& program);

} // namespace orvant
