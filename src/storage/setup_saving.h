#pragma once
// "Save Setup": the save dialog, then the configuration and the layout written.

namespace orvant {

class Program;

// Opens the save dialog without its Quit button; Save writes both files and, when both were
// written, clears setupChanged and newMainColors.
void saveSetupFromMenu(Program& program);
// Writes the configuration and then the layout; false when either failed (the user was told).
bool saveSetupAndLayout(Program& program);

} // namespace orvant
