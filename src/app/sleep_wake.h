#pragma once
// The computer's sleep, as the system announces it: the wake runs the tick at once, so that the
// alarms due while asleep ring as the computer wakes, not a second later.

namespace orvant {

class Program;

// Listens for the system's announcements, when it makes any, for the whole run.
void startSleepWatch(Program& program);

} // namespace orvant
