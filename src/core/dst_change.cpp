#include "core/dst_change.h"

#include <cmath>

namespace orvant {

std::optional<std::int16_t> localDstDueOf(const LocationSlot& local) {
    if (local.standardOffset == local.summerOffset) {
        return std::nullopt;
    }
    return local.currentOffset == local.standardOffset ? std::int16_t{0} : std::int16_t{1};
}

double dstStepHours(const LocationSlot& local, std::int16_t due) {
    const double step = local.summerOffset - local.standardOffset;
    return due == 1 ? step : -step;
}

std::string stepCaption(double hours) {
    const char sign = hours < 0 ? '-' : '+';
    const long minutes = std::lround(std::fabs(hours) * 60);
    if (minutes == 60) {
        return std::string("for  ") + sign + " 1  hour";
    }
    const long m = minutes % 60;
    return std::string("for  ") + sign + " " + std::to_string(minutes / 60) + ":" +
           (m < 10 ? "0" : "") + std::to_string(m) + "  hours";
}

} // namespace orvant
