#include "core/system_clock.h"

#include <ctime>

namespace orvant {

SerialDate SystemClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return makeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

double SystemClock::msIntoSecond() const {
    timespec fine{};
    clock_gettime(CLOCK_REALTIME, &fine);
    return static_cast<double>(fine.tv_nsec) / 1e6;
}

} // namespace orvant
