#pragma once
// The user program in the running program: its check at start-up, starting it from the alarm
// setup, and the "User Program" menu entry that sets the command line.

namespace orvant {

class Program;

// The caption and status of the setup dialog's button, from the command line in the settings.
void checkUserProgram(Program& program);
// Starts the command line; a command that cannot be started is named in a message, with why.
void startUserProgram(Program& program);
// The "User Program" menu entry.
void setUserProgram(Program& program);

} // namespace orvant
