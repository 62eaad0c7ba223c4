/*
 * Builds the fixed input the benchmarks share: one moment and a table of twenty slots filled from
 * a constant list. The table is returned unfinished, so a caller runs refreshSlotRuleDates and
 * then updateOffsets before it reads current offsets.
 */
#include "bench_slots.h"

#include "core/rule_dates.h"

#include <cstddef>

namespace orvant::bench {

namespace {

struct SlotSpec {
    const char* name;
    double standardOffset;
    std::int16_t dstRule;
};

// Week codes: month index 0..4 is Feb, March, April, Sept., Oct.; week 5 is the last Sunday.
constexpr SlotSpec kSlots[kSlotCount] = {
    {"London", 0, kDstUk},
    {"Paris", 1, kDstEuropean},
    {"Berlin", 1, kDstEuropean},
    {"New York", -5, kDstUs},
    {"Chicago", -6, kDstUs},
    {"Los Angeles", -8, kDstUs},
    {"Tokyo", 9, kDstNone},
    {"Mumbai", 5.5, kDstNone},
    {"Sydney", 10, static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1))},
    {"Auckland", 12, static_cast<std::int16_t>(weekRuleCode(3, 5, 2, 1))},
    {"Santiago", -4, static_cast<std::int16_t>(weekRuleCode(3, 1, 2, 1))},
    {"Tehran", 3.5, kDstSpecialDates},
    {"Dublin", 0, kDstUk},
    {"Rome", 1, kDstEuropean},
    {"Denver", -7, kDstUs},
    {"Adelaide", 9.5, static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1))},
    {"Singapore", 8, kDstNone},
    {"Cairo", 2, kDstSpecialDates},
    {"Athens", 2, kDstEuropean},
    {"Honolulu", -10, kDstNone},
};

} // namespace

// In mid-July the northern summer windows are open, while the southern ones, which run from
// September or October to April, are closed.
SerialDate benchMoment() {
    return makeDateTime(2024, 7, 15, 14, 20, 30);
}

SlotTable mixedSlotTable() {
    SlotTable table;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        LocationSlot& s = table.slot[i];
        s.name = kSlots[i].name;
        s.standardOffset = kSlots[i].standardOffset;
        s.summerOffset = kSlots[i].standardOffset;
        s.dstRule = kSlots[i].dstRule;
        // Only these slots get a summer offset of their own here, an hour ahead: Tehran goes from
        // 3.5 to 4.5, Cairo from 2 to 3.
        if (s.dstRule == kDstSpecialDates) {
            // Special dates are entered by hand, here in an earlier year.
            s.summerOffset = s.standardOffset + 1;
            s.dstStart = makeDate(2021, 3, 22);
            s.dstEnd = makeDate(2021, 9, 22);
        }
    }
    // Slot 0 is London, so the local offset also follows a summer-time rule.
    table.localSlot = 0;
    return table;
}

} // namespace orvant::bench
