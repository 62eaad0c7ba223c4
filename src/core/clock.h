#pragma once
// The source of "now": the computer's clock, taken to show the local zone's time.
// Every read of the present time goes through this interface so that tests can steer it.

#include "core/serial_date.h"

namespace orvant {

class Clock {
public:
    virtual ~Clock() = default;
    virtual SerialDate now() const = 0;
};

} // namespace orvant
