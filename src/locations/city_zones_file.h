#pragma once
// "orvant.dat.zones": the zone of the database each city of "orvant.dat" follows, by the city's
// name. A file of its own, so that "orvant.dat" keeps its form and any reader of it sees the
// cities' rules; a city the file does not name is hand-made and follows its rule.
//
// A count line, then one line per city that follows a zone: its name and the zone's name.

#include "locations/city_list.h"

#include <string>
#include <string_view>

namespace orvant {

inline constexpr const char* kCityZonesFileName = "orvant.dat.zones";

// Gives the cities of `list` the zones the bytes name; a name held by several cities goes to
// them in list order, one line each. Lines naming no city of the list are left out. Throws
// RecordReadError for damage (a count past the lines, a zone name no database can have).
void readCityZonesBytes(std::string_view bytes, CityList& list);
std::string cityZonesFileBytes(const CityList& list);

// Puts `entry` in name order (insertInNameOrder) where the file gives its zone back to it: a
// hand-made entry goes after the entries of exactly its name that follow a zone, as the file's
// lines of a name go to the first cities of that name. Returns its index.
std::size_t insertKeepingZones(CityList& list, CityRecord entry);

} // namespace orvant
