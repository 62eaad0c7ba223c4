#pragma once
// The minimised main window's caption, showing one row's name and time in the taskbar.

namespace orvant {

class Program;

void updateTaskbarCaption(Program& program);
// The main window was minimised or restored: its state is remembered and its caption set.
void handleResize(Program& program);

} // namespace orvant
