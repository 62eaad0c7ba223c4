#pragma once
// The computer's clock in local time, to the whole second as the displays use it.

#include "core/clock.h"

namespace orvant {

class SystemClock : public Clock {
public:
    SerialDate now() const override;
    std::optional<double> utcOffset() const override;
    std::optional<double> utcOffsetAt(SerialDate gmt) const override;
    // From the fine clock: its whole seconds are the ones now() shows, a kernel tick later.
    double msIntoSecond() const override;
};

// A clock that always shows one moment (the headless print's --at).
class FixedClock : public Clock {
public:
    explicit FixedClock(SerialDate moment) : moment_(moment) {}
    SerialDate now() const override { return moment_; }

private:
    SerialDate moment_;
};

} // namespace orvant
