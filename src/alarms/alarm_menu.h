#pragma once
// The main window's alarm switches: "Alarm Sound" (the wave file, else beeps) and "Alarm always
// top" (the alarm window opens above all others).

namespace orvant {

class Program;

void toggleAlarmSound(Program& program);
void toggleAlarmOnTop(Program& program);

} // namespace orvant
