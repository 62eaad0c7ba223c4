#pragma once
// The source of "now": the computer's clock, taken to show the local zone's time.
// Every read of the present time goes through this interface so that tests can steer it.

#include "core/serial_date.h"

#include <cmath>
#include <optional>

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
    // The UTC offset, in hours, of the computer's own zone now. A Linux computer keeps its
    // clock in UTC and moves its local time itself when its zone changes summer time; nothing
    // for a clock that knows no zone (a fixed moment).
    virtual std::optional<double> utcOffset() const { return std::nullopt; }
    // The same at the GMT moment `gmt`.
    virtual std::optional<double> utcOffsetAt(SerialDate /*gmt*/) const { return std::nullopt; }
};

// True when the computer's own zone set its clock back within the last hour: its local time
// then shows the hour after the end of summer time a second time.
bool clockSetBackWithinHour(const Clock& clock);

} // namespace orvant
