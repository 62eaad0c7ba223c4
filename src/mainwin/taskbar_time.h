#pragma once
// The minimised main window's caption, showing one row's name and time in the taskbar.

namespace orvant {

class Program;

void updateTaskbarCaption(Program& program);
// The "Time at Taskbar" menu entry.
void toggleTaskbarTime(Program& program);

} // namespace orvant
