#pragma once
// The main window's place as the layout keeps it: taken from the window before a save, given
// to it at start-up and on the arranged desktop.

namespace orvant {

class Program;
struct LayoutState;

// The main window's place, size and state into the layout.
void rememberMainGeometry(Program& program);
// The main window takes the layout's state, place and size; a place wholly off every screen
// is brought onto the primary screen.
void applyMainGeometry(Program& program);
// The layout's main window place and size as on an arranged desktop.
void takeArrangedMainPlace(LayoutState& layout);
// The layout's main window takes its arranged place, and the window, when there is one, goes
// there restored.
void arrangeMainWindow(Program& program);
// The main window stays on top of other windows when its stayOnTop entry is 1.
void applyMainStayOnTop(Program& program);

} // namespace orvant
