#pragma once
// The locations a new user starts with: the computer's own zone on row 0, the local row, and
// well-known cities spread around the world on the other rows and on the clocks.

#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "locations/zone_world.h"

#include <string>
#include <vector>

namespace orvant {

// The city of the computer's zone: its entry of the world; else the zone fitted under the last
// part of its name (one the tables do not list, such as "Etc/UTC"), following that zone; else
// "UTC", no summer time.
CityRecord localCityOf(const std::vector<WorldCity>& world, const std::string& zone, int year,
                       const ZoneLawSource& source);

// Row 0 becomes the local row with `local`; rows 1 to 11 and the eight clocks get distinct
// cities, each group from west to east. Every slot is given its city as the location setup
// dialog gives it, with the rule dates of the year of `now`; the offsets are left to
// updateOffsets.
void fillFirstStartSlots(SlotTable& table, const std::vector<WorldCity>& world,
                         const CityRecord& local, RuleDates& dates, SerialDate now);

} // namespace orvant
