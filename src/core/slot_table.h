#pragma once
// The twenty locations on display and the time model that turns the computer's UTC clock into
// the time of any of them. Slots 0..11 are the main window's rows; slot 11 + k belongs to
// clock k.
//
// A location's time is UTC plus the offset in force for it at that instant, the local row
// included. What the program calls the system time is the local row's time worked out so: it
// is right whatever zone the computer itself is set to.

#include "core/offset_timeline.h"
#include "core/serial_date.h"
#include "core/zone_law.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvant {

inline constexpr int kSlotCount = 20;
inline constexpr int kRowCount = 12;
inline constexpr int kSeparateClockCount = 8;

struct LocationSlot {
    std::string name;          // UTF-8
    double standardOffset = 0; // hours to add to GMT outside summer time
    double summerOffset = 0;   // hours to add to GMT during summer time
    SerialDate dstStart = 0;   // whole day; 0 = no window
    SerialDate dstEnd = 0;     // whole day; 0 = no window
    double currentOffset = 0;  // written only by updateOffsets
    std::int16_t dstRule = 0;  // a DstRule value
    // The zone of the database the location follows ("Europe/Berlin"); empty for a hand-made
    // location, which follows its rule.
    std::string zone{};
};

// What a slot's offsets were worked out from, so that they are worked out again when any of it
// changes.
struct TimelineBasis {
    double standardOffset = 0;
    double summerOffset = 0;
    SerialDate dstStart = 0;
    SerialDate dstEnd = 0;
    std::int16_t dstRule = 0;
    std::string zone{};
    int year = 0; // of UTC
    friend bool operator==(const TimelineBasis&, const TimelineBasis&) = default;
};

// A slot's offsets over this year and the next.
struct SlotTimeline {
    bool built = false;
    TimelineBasis basis;
    OffsetTimeline timeline;
    // The slot names a zone the system's database lacks: it follows its rule instead.
    bool zoneMissing = false;
};

struct SlotTable {
    std::array<LocationSlot, kSlotCount> slot{};
    std::int16_t localSlot = 0; // the row whose zone is the local zone, 0..11
    double localOffset = 0;     // currentOffset of the local slot at the latest updateOffsets

    std::array<SlotTimeline, kSlotCount> timelines{};
    // Every slot's offset stays as the latest updateOffsets found it within this stretch
    // (seconds since 1970, UTC): the tick works them out again when it leaves it.
    Stretch steady{0, 0};
};

// The offset in force for every slot at `utc`, and localOffset from the local slot. A slot's
// changes come from its zone through `zones` when it follows one the database has, else from
// its rule; they are worked out again when the slot, or the year, changed.
void updateOffsets(SlotTable& table, SerialDate utc, const ZoneLawSource& zones);
// Whether the offsets of the latest updateOffsets still hold at `utc`.
bool offsetsHoldAt(const SlotTable& table, SerialDate utc);

// The local row's time at `utc`: what the program calls the system time.
SerialDate systemTimeAt(const SlotTable& table, SerialDate utc);
// GMT at the system time `now`.
SerialDate gmtNow(const SlotTable& table, SerialDate now);
// The time of slot `slot` at the system time `now`.
SerialDate slotTime(const SlotTable& table, int slot, SerialDate now);

} // namespace orvant
