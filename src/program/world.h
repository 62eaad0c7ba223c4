#pragma once
// The world the program shows: the slots (rows and clocks) with their locations, the zone laws
// they follow, the summer-time dates of their rules, and what is known of the computer's own
// zone.

#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "core/zone_law.h"
#include "program/computer_zone_state.h"

#include <string>

namespace orvant {

struct World {
    SlotTable slotTable;
    // The system's zone database: a location that follows a zone takes its offsets from it.
    ZoneLawSource zoneLaws = databaseLawSource(systemZoneDir());
    RuleDates ruleDates;
    ComputerZoneState computerZone;
    // The name of the local row's location, as the save dialog shows it.
    std::string localZoneName;
};

} // namespace orvant
