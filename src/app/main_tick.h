#pragma once
// The heartbeat: at every wake of the tick timer (tick_wake.h) the tick reads the clock and does
// the work of each unit (second, minute, hour, day) only when that unit has changed since its last
// work.

namespace orvant {

class Program;

void runTick(Program& program);

} // namespace orvant
