#pragma once
// "orvant.cfg.zones": the zone of the database each of the twenty rows and clocks of
// "orvant.cfg" follows, one line per slot, empty for a location that follows its rule. A file of
// its own, so that "orvant.cfg" keeps its layout; it is written with it.

#include "core/slot_table.h"

#include <string>
#include <string_view>

namespace orvant {

inline constexpr const char* kSlotZonesFileName = "orvant.cfg.zones";

// Sets the slots' zones from the bytes; throws RecordReadError for damage (fewer or more than
// twenty lines, a zone name no database can have), leaving the slots as they were.
void readSlotZonesBytes(std::string_view bytes, SlotTable& table);
std::string slotZonesFileBytes(const SlotTable& table);

} // namespace orvant
