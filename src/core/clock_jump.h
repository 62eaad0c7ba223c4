#pragma once
// Notices when the computer's clock jumps between two readings of the tick: its local time goes
// back, or forward by more than the time between the readings can explain, or its zone's UTC
// offset changes (a Linux computer moving its local time at a summer-time change). The offsets
// in effect and every displayed time must then be worked out again at once.

#include "core/serial_date.h"

#include <optional>

namespace orvant {

class ClockJumpWatch {
public:
    // Readings come about once a second; a stall longer than this is taken for a jump too.
    static constexpr double kLongestStep = 90 * kSecond;

    // Takes the next reading; true when the clock jumped since the one before. The first
    // reading, and the first after restart, is never a jump.
    bool jumped(SerialDate localNow, std::optional<double> utcOffset);
    // Forgets the readings so far: after the program itself has set the clock.
    void restart() { seen_ = false; }

private:
    bool seen_ = false;
    SerialDate last_ = 0;
    std::optional<double> lastOffset_;
};

} // namespace orvant
