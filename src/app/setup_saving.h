#pragma once
// "Save Setup": the save dialog, then the configuration and the layout written.

namespace orvant {

class Program;

// Opens the save dialog without its Quit button; Save writes both files and, when both were
// written, clears newMainColors.
void saveSetupFromMenu(Program& program);
// "Save Setup" writes the configuration first, quitting with Save the layout first.
enum class SaveOrder { ConfigurationFirst, LayoutFirst };
// Writes the configuration and the layout under the hourglass; false when either failed (the
// user was told). When both were written, they are the settings last saved.
bool saveSetupAndLayout(Program& program, SaveOrder order);

} // namespace orvant
