#pragma once
// The heartbeat: every 207 ms the tick reads the clock and does the work of each unit (second,
// minute, hour, day) only when that unit has changed since its last work.

namespace orvant {

class Program;

inline constexpr int kTickIntervalMs = 207;

void runTick(Program& program);

} // namespace orvant
