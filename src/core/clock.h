#pragma once
// The source of "now": the computer's clock, which counts UTC, and the zone the computer is set
// to. Every read of the present time goes through this interface so that tests can steer it.
// No time the program shows is taken from the computer's zone: each location's time is UTC plus
// the offset in force for it (see slot_table.h). The zone is read only to tell the user when
// it and the local row disagree.

#include "core/serial_date.h"

#include <cmath>
#include <optional>
#include <string>

namespace orvant {

class Clock {
public:
    virtual ~Clock() = default;
    // GMT now, as a SerialDate.
    virtual SerialDate utcNow() const = 0;
    // How long utcNow() has shown its present second, in milliseconds (0 up to 1000), so that a
    // timer can wake just after the next one. A clock that knows no finer time than utcNow()
    // counts from where utcNow() rounds to its second.
    virtual double msIntoSecond() const {
        const double seconds = utcNow() / kSecond;
        return (seconds - (std::round(seconds) - 0.5)) * 1000.0;
    }
    // The UTC offset, in hours, of the computer's own zone now; nothing for a clock that knows
    // no zone (a fixed moment).
    virtual std::optional<double> utcOffset() const { return std::nullopt; }
    // The name of that zone in the database ("Europe/Berlin"); empty when the computer names
    // none (a TZ rule written out) or the clock knows no zone.
    virtual std::string zoneName() const { return {}; }
    // Seconds on a clock that nobody sets and that stands still while the computer sleeps;
    // against utcNow() it shows a sleep. A clock without one counts UTC seconds, so that it
    // never shows one.
    virtual double monotonicSeconds() const { return utcNow() / kSecond; }
};

} // namespace orvant
