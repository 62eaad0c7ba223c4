/*
 * Keeps every slot's offset current and converts between GMT, the system time and a slot's time
 * with it. updateOffsets rebuilds a slot's timeline only when its basis is out of date, then reads
 * the offset from it and narrows the stretch in which all offsets hold. The conversions use the
 * stored offsets unchecked, so updateOffsets must run first, and again once offsetsHoldAt turns
 * false.
 */
#include "core/slot_table.h"

#include "core/rule_timeline.h"

#include <algorithm>

namespace orvant {

namespace {

TimelineBasis basisOf(const LocationSlot& s, int year) {
    return {s.standardOffset, s.summerOffset, s.dstStart, s.dstEnd, s.dstRule, s.zone, year};
}

void rebuild(SlotTimeline& t, const LocationSlot& s, TimelineBasis basis,
             const ZoneLawSource& zones) {
    t.zoneMissing = false;
    std::optional<ZoneLaw> law;
    if (!s.zone.empty()) {
        const Stretch cover = timelineCover(basis.year);
        if (zones) {
            law = zones(s.zone, cover.from, cover.until);
        }
        // A zone also counts as missing when no source was given.
        t.zoneMissing = !law;
    }
    t.timeline = law ? timelineOfLaw(*law) : ruleTimeline(s, basis.year);
    // Moved last, since basis.year is read above.
    t.basis = std::move(basis);
    t.built = true;
}

// A slot that follows a zone the database has depends on the zone and the year only; its rule,
// moved into each new year, changes nothing.
bool upToDate(const SlotTimeline& t, const TimelineBasis& basis) {
    if (!t.built) {
        return false;
    }
    if (!basis.zone.empty() && !t.zoneMissing) {
        return t.basis.zone == basis.zone && t.basis.year == basis.year;
    }
    // Here the offsets came from the rule, so any changed field counts; a missing zone is looked
    // up again only then.
    return t.basis == basis;
}

} // namespace

void updateOffsets(SlotTable& table, SerialDate utc, const ZoneLawSource& zones) {
    const std::int64_t t = unixSecondsOf(utc);
    const int year = yearOf(utc);
    Stretch steady;
    for (int i = 0; i < kSlotCount; ++i) {
        LocationSlot& s = table.slot[i];
        SlotTimeline& timeline = table.timelines[i];
        TimelineBasis basis = basisOf(s, year);
        if (!upToDate(timeline, basis)) {
            rebuild(timeline, s, std::move(basis), zones);
        }
        s.currentOffset = offsetAt(timeline.timeline, t);
        const Stretch around = steadyAround(timeline.timeline, t);
        // The latest start and the earliest end: [0, 100) and [40, 200) leave [40, 100).
        steady.from = std::max(steady.from, around.from);
        steady.until = std::min(steady.until, around.until);
    }
    // A new year of UTC builds the timelines again.
    const Stretch thisYear = {unixSecondsOf(makeDate(year, 1, 1)),
                              unixSecondsOf(makeDate(year + 1, 1, 1))};
    steady.from = std::max(steady.from, thisYear.from);
    steady.until = std::min(steady.until, thisYear.until);
    table.steady = steady;
    table.localOffset = table.slot[static_cast<std::size_t>(table.localSlot)].currentOffset;
}

bool offsetsHoldAt(const SlotTable& table, SerialDate utc) {
    const std::int64_t t = unixSecondsOf(utc);
    // The initial stretch [0, 0) holds no moment, so a new table asks for updateOffsets.
    return table.steady.from <= t && t < table.steady.until;
}

SerialDate systemTimeAt(const SlotTable& table, SerialDate utc) {
    return utc + table.localOffset * kHour;
}

SerialDate gmtNow(const SlotTable& table, SerialDate now) {
    return now - table.localOffset / 24.0;
}

SerialDate slotTime(const SlotTable& table, int slot, SerialDate now) {
    // With the local row at +1 and the slot at +9, 8 hours are added.
    return now + (table.slot[slot].currentOffset - table.localOffset) / 24.0;
}

} // namespace orvant
