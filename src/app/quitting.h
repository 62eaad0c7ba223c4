#pragma once
// Ending the program: the question whether to save when something changed, and the end itself,
// which leaves no window and no process behind, whatever windows are open.

#include <functional>

namespace orvant {

class Program;

// "Quit" in the menu: the closing steps.
void quitFromMenu(Program& program);
// The user closes the main window: the closing steps, which may cancel the close.
void closeMainWindow(Program& program);
// Writes the layout file when savePositions is 1, then ends the program.
void endProgram(Program& program);
// Ends the program at once: the tick stops, every sound ends, every window goes; first the next
// alarm goes to the desktop's scheduler when "Alarms when closed" is on, and when the desktop
// refuses it the user may keep the program running instead.
void finishProgram(Program& program);

// The end nobody answers (a signal, the session's end, a lost display): as "Exit Orvant", the
// setup and the layout written, the next alarm handed over, and the end goes on whatever could
// not be done. Runs once.
void endUnattended(Program& program);
// The session manager ends the session. When it lets ORVANT ask and the setup changed, the Quit
// question comes first; `done` gets false when the user chose Cancel or a file could not be
// written (the session's end is then to be cancelled), true once ORVANT ends.
void endForTheSession(Program& program, bool mayAsk, const std::function<void(bool)>& done);

} // namespace orvant
