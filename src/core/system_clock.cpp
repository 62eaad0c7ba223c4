/*
 * Reads the computer's clocks and zone afresh at each call and keeps no state, converting to the
 * units the Clock interface uses.
 */
#include "core/system_clock.h"

#include "core/computer_zone.h"
#include "core/offset_timeline.h"
#include "core/zone_law.h"

#include <ctime>

namespace orvant {

SerialDate SystemClock::utcNow() const {
    return serialOfUnixSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

std::optional<double> SystemClock::utcOffset() const {
    // A zone changed while running (a laptop that travels) is read afresh.
    tzset();
    // localtime_r need not look at the zone setting itself, hence the tzset before it.
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::nullopt;
    }
    // Seconds east of GMT to hours: 19800 gives 5.5.
    return static_cast<double>(local.tm_gmtoff) / 3600.0;
}

std::string SystemClock::zoneName() const {
    return computerZoneName(systemZoneDir());
}

double SystemClock::msIntoSecond() const {
    timespec fine{};
    // Only the part within the second is used: 250,000,000 ns give 250 ms.
    clock_gettime(CLOCK_REALTIME, &fine);
    return static_cast<double>(fine.tv_nsec) / 1e6;
}

double SystemClock::monotonicSeconds() const {
    timespec fine{};
    clock_gettime(CLOCK_MONOTONIC, &fine);
    return static_cast<double>(fine.tv_sec) + static_cast<double>(fine.tv_nsec) / 1e9;
}

} // namespace orvant
