#pragma once
// The summer-time change watch: when the local row's summer time has begun or ended since it was
// last acknowledged, the main window comes forward with a notice that ORVANT's times followed
// it (they follow every change at its instant; no clock is ever set). With "Autochange" on the
// change is taken without the notice. While an editing window is open the change waits, and
// alarms wait with it.

namespace orvant {

class Program;

// Runs after the offsets have been worked out: at start-up, at the tick's hour and day work, and
// on every minute while a change waits.
void dstChangeWatch(Program& program);
// The notice's OK button.
void closeDstNotice(Program& program);
// "Autochange" was switched: the next tick looks at the summer time again.
void watchSummerTimeAgain(Program& program);

} // namespace orvant
