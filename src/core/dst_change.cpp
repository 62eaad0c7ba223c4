/*
 * Reads summer time off a slot's offsets: a current offset unlike the standard one means it is in
 * force, and equal standard and summer offsets mean the zone has none.
 */
#include "core/dst_change.h"

#include <cmath>

namespace orvant {

std::optional<bool> localDstDueOf(const LocationSlot& local) {
    if (local.standardOffset == local.summerOffset) {
        return std::nullopt;
    }
    return local.currentOffset != local.standardOffset;
}

double dstStepHours(const LocationSlot& local, bool summer) {
    const double step = local.summerOffset - local.standardOffset;
    return summer ? step : -step;
}

} // namespace orvant
