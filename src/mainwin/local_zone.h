#pragma once
// Choosing the local row (whose time the system-time line shows), the taskbar row, and whether the
// header shows the system time or GMT.

namespace orvant {

class Program;

// Asks whether the local zone may change although alarms are stored; true on OK.
bool confirmLocalChange(Program& program);
// Whether a change of the local zone asks first when alarms are stored: the user's choice does;
// start-up and a local row given its location again take the row without a question.
enum class LocalChange { Ask, Quiet };

// Makes `row` the local zone. During start-up the summer-time state the setup file gave stays in
// force; any later change takes the new zone's present state.
void selectLocal(Program& program, int row, LocalChange change = LocalChange::Ask);
// Makes `row` the row shown in the taskbar caption.
void selectTaskbarRow(Program& program, int row);
// The "GMT Display" menu entry: switches between the system-time and the GMT label.
void toggleGmtDisplay(Program& program);
// Shows the header label that gmtDisplay asks for and sets the entry's check mark to match.
void applyGmtDisplay(Program& program);

} // namespace orvant
