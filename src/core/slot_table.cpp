#include "core/slot_table.h"

#include "core/rule_dates.h"

namespace orvant {

namespace {

// A location switches this much before its start boundary, so that the tick that lands just
// short of the hour already shows the new offset.
constexpr double kLeadTime = 10.0 / 86400.0;

// Readings are whole milliseconds, while a sum of offsets may miss a boundary it lies on by a
// microsecond of rounding: a time that close to a boundary has reached it.
constexpr double kOnBoundary = 1e-4 / 86400.0;

bool reached(SerialDate t, SerialDate boundary) {
    return t >= boundary - kOnBoundary;
}

bool windowHolds(SerialDate start, SerialDate end, bool startReached, bool beforeEnd) {
    // A start after the end means the window runs across the turn of the year.
    return start < end ? startReached && beforeEnd : startReached || beforeEnd;
}

// The local zone is judged on the system clock itself, which repeats the hour before the end
// boundary once it has been set back; localDstNow tells the two readings apart. A computer whose
// own zone has just set its clock back shows standard time, whatever hour its law repeats.
bool localInSummer(const LocationSlot& s, const Clock& clock, std::int16_t localDstNow) {
    if (clockSetBackWithinHour(clock)) {
        return false;
    }
    const SwitchHours hours = switchHours(s.dstRule, s.standardOffset, s.summerOffset);
    const SerialDate repeatedFrom = s.dstEnd + (hours.end - 1) * kHour;
    const SerialDate end = s.dstEnd + hours.end * kHour;
    const bool startReached = reached(clock.now() + kLeadTime, s.dstStart + hours.start * kHour);
    const bool beforeEnd = !reached(clock.now(), repeatedFrom);
    if (windowHolds(s.dstStart, s.dstEnd, startReached, beforeEnd)) {
        return true;
    }
    return localDstNow == 1 && reached(clock.now() + kLeadTime, repeatedFrom) &&
           !reached(clock.now(), end);
}

bool otherInSummer(const LocationSlot& s, const Clock& clock, double localOffset) {
    const SwitchHours hours = switchHours(s.dstRule, s.standardOffset, s.summerOffset);
    const SerialDate standardTime =
        clock.now() + kLeadTime + (s.standardOffset - localOffset) * kHour;
    const SerialDate summerTime = clock.now() + (s.summerOffset - localOffset) * kHour;
    const bool startReached = reached(standardTime, s.dstStart + hours.start * kHour);
    const bool beforeEnd = !reached(summerTime, s.dstEnd + hours.end * kHour);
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
