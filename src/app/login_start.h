#pragma once
// "Start at login": a desktop entry in the session's autostart folder that starts ORVANT on
// this data folder, removed again when the choice is turned off. The entry itself is the
// choice: its check mark shows whether the file is there.

#include <QString>

namespace orvant {

class Program;

// Where this data folder's entry lives.
QString loginEntryPath(Program& program);
// Start-up: the check mark from the file.
void markLoginStart(Program& program);
// The menu entry: writes or removes the file; on failure says why and keeps the old state.
void toggleLoginStart(Program& program);

} // namespace orvant
