#pragma once
// What the interval show remembers between minutes.

#include <cstdint>

namespace orvant {

struct ChimeState {
    // A chime is still sounding: the next mark does not pile another onto it.
    bool playing = false;
    // The minute (minutes since the calendar's day 0) the show last looked at. A minute whose
    // work runs again (a dialog forced it, the day changed) neither chimes nor raises twice.
    std::int64_t lastMinute = -1;
};

} // namespace orvant
