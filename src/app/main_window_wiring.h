#pragma once
// Connects the main window's rows, menu entries and timer to the features they open: the main
// window itself knows only its own labels and settings.

namespace orvant {

class Program;

void connectMainWindow(Program& program);

} // namespace orvant
