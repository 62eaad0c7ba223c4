#pragma once
// The model of the summer-time change watch: whether the local zone's summer time has begun or
// ended since it was last acknowledged, and by how much its time moved.

#include "core/slot_table.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvant {

// The local zone's summer-time state by the latest updateOffsets: true in summer time; nothing
// for a zone without summer time, which never changes.
std::optional<bool> localDstDueOf(const LocationSlot& local);

// The hours by which the local time moves when the local zone enters summer time (`summer`) or
// leaves it: summerOffset - standardOffset when summer time begins, its negative when it ends.
double dstStepHours(const LocationSlot& local, bool summer);

} // namespace orvant
