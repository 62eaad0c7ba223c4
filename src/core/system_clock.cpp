#include "core/system_clock.h"

#include <cmath>
#include <ctime>

namespace orvant {

namespace {

// Days from 30 December 1899 to 1 January 1970.
constexpr double kUnixEpochSerial = 25569;

std::optional<double> zoneOffsetAt(std::time_t seconds) {
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::nullopt;
    }
    return static_cast<double>(local.tm_gmtoff) / 3600.0;
}

} // namespace

SerialDate SystemClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return makeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

std::optional<double> SystemClock::utcOffset() const {
    return zoneOffsetAt(std::time(nullptr));
}

std::optional<double> SystemClock::utcOffsetAt(SerialDate gmt) const {
    const double seconds = std::round((gmt - kUnixEpochSerial) * 86400.0);
    // Far outside what a time_t of the C library takes.
    if (!(std::fabs(seconds) < 1e15)) {
        return std::nullopt;
    }
    return zoneOffsetAt(static_cast<std::time_t>(seconds));
}

double SystemClock::msIntoSecond() const {
    timespec fine{};
    clock_gettime(CLOCK_REALTIME, &fine);
    return static_cast<double>(fine.tv_nsec) / 1e6;
}

} // namespace orvant
