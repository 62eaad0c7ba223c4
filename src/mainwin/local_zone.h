#pragma once
// Choosing the local row (whose time the system-time line shows), the taskbar row, and whether the
// header shows the system time or GMT.

namespace orvant {

class Program;

// Asks whether the local zone may change although alarms are stored; true on OK.
bool confirmLocalChange(Program& program);
// Makes `row` the local zone; asks first when alarms are stored, unless quietLocalChange is set.
void selectLocal(Program& program, int row);
// Makes `row` the row shown in the taskbar caption.
void selectTaskbarRow(Program& program, int row);
// Shows the header label that gmtDisplay asks for.
void applyGmtDisplay(Program& program);

} // namespace orvant
