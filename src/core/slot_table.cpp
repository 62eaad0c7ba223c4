#include "core/slot_table.h"

namespace orvant {

namespace {

// A location switches this much before its start boundary, so that the tick that lands just
// short of the hour already shows the new offset.
constexpr double kLeadTime = 10.0 / 86400.0;

bool windowHolds(SerialDate start, SerialDate end, bool startReached, bool beforeEnd) {
    // A start after the end means the window runs across the turn of the year.
    return start < end ? startReached && beforeEnd : startReached || beforeEnd;
}

// The local zone is judged on the system clock itself, which repeats the hour after the end
// boundary once it has been set back; localDstNow tells the two readings apart. A computer whose
// own zone has just set its clock back shows standard time, whatever hour its law repeats.
bool localInSummer(const LocationSlot& s, const Clock& clock, std::int16_t localDstNow) {
    if (clockSetBackWithinHour(clock)) {
        return false;
    }
    const bool startReached = clock.now() + kLeadTime >= s.dstStart + 2 * kHour;
    const bool beforeEnd = clock.now() < s.dstEnd + 2 * kHour;
    if (windowHolds(s.dstStart, s.dstEnd, startReached, beforeEnd)) {
        return true;
    }
    return localDstNow == 1 && clock.now() + kLeadTime >= s.dstEnd + 2 * kHour &&
           clock.now() < s.dstEnd + 3 * kHour;
}

bool otherInSummer(const LocationSlot& s, const Clock& clock, double localOffset) {
    const SerialDate standardTime =
        clock.now() + kLeadTime + (s.standardOffset - localOffset) * kHour;
    const SerialDate summerTime = clock.now() + (s.summerOffset - localOffset) * kHour;
    const bool startReached = standardTime >= s.dstStart + 2 * kHour;
    const bool beforeEnd = summerTime < s.dstEnd + 3 * kHour;
    return windowHolds(s.dstStart, s.dstEnd, startReached, beforeEnd);
}

} // namespace

void updateOffsets(SlotTable& table, const Clock& clock, std::int16_t localDstNow) {
    const int local = table.localSlot;
    LocationSlot& localSlot = table.slot[local];
    localSlot.currentOffset = localInSummer(localSlot, clock, localDstNow)
                                  ? localSlot.summerOffset
                                  : localSlot.standardOffset;

    // The other slots are judged against the local offset just found, so that one call is
    // always consistent, whatever the previous call left behind.
    table.localOffset = localSlot.currentOffset;
    for (int i = 0; i < kSlotCount; ++i) {
        if (i == local) {
            continue;
        }
        LocationSlot& s = table.slot[i];
        const bool hasWindow = s.dstStart > 0 && s.dstEnd > 0;
        s.currentOffset = hasWindow && otherInSummer(s, clock, table.localOffset)
                              ? s.summerOffset
                              : s.standardOffset;
    }
}

SerialDate gmtNow(const SlotTable& table, SerialDate now) {
    return now - table.localOffset / 24.0;
}

SerialDate slotTime(const SlotTable& table, int slot, SerialDate now) {
    return now + (table.slot[slot].currentOffset - table.localOffset) / 24.0;
}

} // namespace orvant
