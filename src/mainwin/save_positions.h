#pragma once
// Whether the window positions are written when the program ends without saving the setup.

namespace orvant {

class Program;

// The "Save Positions" menu entry.
void toggleSavePositions(Program& program);

} // namespace orvant
