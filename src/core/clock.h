#pragma once
// The source of "now": the computer's clock, taken to show the local zone's time.
// Every read of the present time goes through this interface so that tests can steer it.

#include "core/serial_date.h"

#include <cmath>

namespace orvant {

class Clock {
public:
    virtual ~Clock() = default;
    virtual SerialDate now() const = 0;
    // How long now() has shown its present second, in milliseconds (0 up to 1000), so that a
    // timer can wake just after the next one. A clock that knows no finer time than now()
    // counts from where now() rounds to its second.
    virtual double msIntoSecond() const {
        const double seconds = now() / kSecond;
        return (seconds - (std::round(seconds) - 0.5)) * 1000.0;
    }
};

} // namespace orvant
