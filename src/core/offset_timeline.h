#pragma once
// A location's offset to GMT over a stretch of time, as the instants (UTC) at which it changes:
// what every displayed time is worked out from. A location that follows a zone of the database
// takes the zone's own changes; a hand-made one the instants of its summer-time rule.

#include "core/serial_date.h"
#include "core/zone_law.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace orvant {

struct OffsetChange {
    std::int64_t at = 0; // seconds since 1970 (UTC): the first second of the new offset
    double offset = 0;   // hours east of GMT from `at` on
    friend bool operator==(const OffsetChange&, const OffsetChange&) = default;
};

struct OffsetTimeline {
    // The stretch of time the changes are known for, [from, to); outside it the offsets at
    // its ends continue.
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    std::int64_t to = std::numeric_limits<std::int64_t>::max();
    double offsetAtStart = 0;
    std::vector<OffsetChange> changes; // in time order, each with another offset than before
    friend bool operator==(const OffsetTimeline&, const OffsetTimeline&) = default;
};

// A stretch of time, [from, until).
struct Stretch {
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    std::int64_t until = std::numeric_limits<std::int64_t>::max();
};

// The offset in force at `t`.
double offsetAt(const OffsetTimeline& timeline, std::int64_t t);
// The stretch around `t` in which the offset stays what it is at `t`. Beyond the known stretch
// it reaches to its edge, so that a caller waiting for the next change is not woken there in
// vain.
Stretch steadyAround(const OffsetTimeline& timeline, std::int64_t t);

// A zone's law as a timeline.
OffsetTimeline timelineOfLaw(const ZoneLaw& law);

// A summer-time window of one year: the UTC instants at which summer time starts and ends.
// A start after the end is a window across the turn of the year (southern hemisphere): summer
// time then holds from the start to the end of the following year's window.
struct SummerWindow {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The timeline over [from, to) of a location that keeps `standardOffset` outside its windows
// and `summerOffset` inside them; the windows come one per year, in year order.
OffsetTimeline timelineOfWindows(const std::vector<SummerWindow>& windows, double standardOffset,
                                 double summerOffset, std::int64_t from, std::int64_t to);

// Seconds since 1970 of a GMT SerialDate, to the millisecond and then down to its second.
std::int64_t unixSecondsOf(SerialDate gmt);
// The GMT SerialDate of seconds since 1970.
SerialDate serialOfUnixSeconds(std::int64_t seconds);

} // namespace orvant
