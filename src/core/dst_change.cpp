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

} // namespace orvant
