/*
 * Turns the slots' zone names into record lines and back; a line's position alone ties it to its
 * slot, so both directions go in table order.
 */
#include "storage/slot_zones_file.h"

#include "storage/record_line.h"

#include <array>

namespace orvant {

void readSlotZonesBytes(std::string_view bytes, SlotTable& table) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    // Names gather here first, so a throw at any line leaves the table untouched.
    std::array<std::string, kSlotCount> zones;
    for (std::string& zone : zones) {
        zone = in.readString();
        if (!zone.empty() && !isZoneName(zone)) {
            throw RecordReadError(ReadProblem::NoZoneName, 0, zone);
        }
    }
    // Checked before the table changes, so surplus lines reject the whole file.
    if (!in.atEnd()) {
        throw RecordReadError(ReadProblem::MoreThanTwentyLines);
    }
    for (int i = 0; i < kSlotCount; ++i) {
        table.slot[static_cast<std::size_t>(i)].zone =
            std::move(zones[static_cast<std::size_t>(i)]);
    }
}

std::string slotZonesFileBytes(const SlotTable& table) {
    RecordLineWriter out;
    for (const LocationSlot& s : table.slot) {
        out.writeLine({s.zone});
    }
    return out.bytes();
}

} // namespace orvant
