#pragma once
// Notices when the computer's clock jumps between two readings of the tick: it goes back, or
// forward by more than the time between the readings can explain (a clock set by hand, a
// computer waking from sleep). Every displayed time and the alarms must then be worked out
// again at once.

#include "core/serial_date.h"

namespace orvant {

class ClockJumpWatch {
public:
    // Readings come about once a second; a stall longer than this is taken for a jump too.
    static constexpr double kLongestStep = 90 * kSecond;

    // Takes the next reading; true when the clock jumped since the one before. The first
    // reading is never a jump.
    bool jumped(SerialDate utcNow);

private:
    bool seen_ = false;
    SerialDate last_ = 0;
};

} // namespace orvant
