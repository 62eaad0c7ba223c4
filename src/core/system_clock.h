#pragma once
// The computer's clock, to the whole second as the displays use it.

#include "core/clock.h"

namespace orvant {

class SystemClock : public Clock {
public:
    SerialDate utcNow() const override;
    std::optional<double> utcOffset() const override;
    std::string zoneName() const override;
    // From the fine clock: its whole seconds are the ones utcNow() shows, a kernel tick later.
    double msIntoSecond() const override;
    // CLOCK_MONOTONIC, which does not count the time asleep.
    double monotonicSeconds() const override;
};

// A clock that always shows one moment (the headless print's --at).
class FixedClock : public Clock {
public:
    explicit FixedClock(SerialDate utc) : utc_(utc) {}
    SerialDate utcNow() const override { return utc_; }

private:
    SerialDate utc_;
};

} // namespace orvant
