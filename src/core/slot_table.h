#pragma once
// The twenty locations on display and the time model that turns the system clock into the time
// of any of them. Slots 0..11 are the main window's rows; slot 11 + k belongs to clock k.

#include "core/clock.h"
#include "core/serial_date.h"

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
};

struct SlotTable {
    std::array<LocationSlot, kSlotCount> slot{};
    std::int16_t localSlot = 0; // the row whose zone the system clock shows, 0..11
    double localOffset = 0;     // currentOffset of the local slot at the latest updateOffsets
};

// Decides whether the local slot's standard or summer offset is in effect now, takes localOffset
// from it, then decides every other slot against that offset. localDstNow tells the repeated hour
// at the end of local summer time apart (1: the clock has not been set back yet).
void updateOffsets(SlotTable& table, const Clock& clock, std::int16_t localDstNow);

// GMT at the system time `now`.
SerialDate gmtNow(const SlotTable& table, SerialDate now);
// The time of slot `slot` at the system time `now`.
SerialDate slotTime(const SlotTable& table, int slot, SerialDate now);

} // namespace orvant
