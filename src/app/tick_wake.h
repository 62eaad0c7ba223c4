#pragma once
// When the tick timer wakes: once a second, just after the program's clock shows its next second,
// instead of polling. The single-shot timer is armed again from the clock at every wake, so a
// clock that is set or jumps either way is followed at the next wake, never more than a second
// away.

namespace orvant {

class Program;

// The clock's whole seconds lag its fine time by up to a kernel tick: waking this much after a
// second begins finds it shown.
inline constexpr int kWakeMarginMs = 20;

// Milliseconds until the next wake, from a moment `msIntoSecond` into the clock's present
// second: the margin after the start of this second while that is still a millisecond or more
// ahead, else the margin after the start of the next one. Between 1 and 1000.
int msUntilWake(double msIntoSecond);

// Arms the tick timer for the next wake.
void armTickTimer(Program& program);
// The tick timer's wake: arms the next one first, so that the tick keeps running while the work of
// this one waits in a message box, then runs the tick.
void wakeTickTimer(Program& program);

} // namespace orvant
