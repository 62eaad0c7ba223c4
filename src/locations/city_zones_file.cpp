/*
 * Turns the zones of the cities into count and lines, and back again. Only the name ties a line to
 * a city, and a name may occur more than once, so both directions go by list order. Cities without
 * a zone get no line; insertKeepingZones therefore keeps a new one behind its namesakes that have
 * a zone, or it would be given theirs at the next reading.
 */
#include "locations/city_zones_file.h"

#include "core/zone_law.h"
#include "locations/name_order.h"
#include "storage/record_line.h"

#include <algorithm>
#include <map>
#include <vector>

namespace orvant {

void readCityZonesBytes(std::string_view bytes, CityList& list) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    const int count = in.readInt();
    if (count < 0) {
        throw RecordReadError(ReadProblem::NegativeCount);
    }
    std::multimap<std::string, std::string> zones; // by city name, in file order
    for (int i = 0; i < count; ++i) {
        std::string name = in.readString();
        std::string zone = in.readString();
        if (!isZoneName(zone)) {
            throw RecordReadError(ReadProblem::NoZoneName, 0, zone);
        }
        zones.emplace(std::move(name), std::move(zone));
    }
    if (!in.atEnd()) {
        throw RecordReadError(ReadProblem::MoreLinesThanCount);
    }
    // Reached only when all lines have been read, so damage throws before any city is changed.
    for (CityRecord& city : list) {
        // The first of its name in file order.
        const auto found = zones.lower_bound(city.name);
        if (found != zones.end() && found->first == city.name) {
            city.zone = found->second;
            // Used up, so the next city of this name gets the next line.
            zones.erase(found);
        }
    }
}

std::string cityZonesFileBytes(const CityList& list) {
    std::vector<const CityRecord*> following;
    for (const CityRecord& city : list) {
        if (!city.zone.empty()) {
            following.push_back(&city);
        }
    }
    RecordLineWriter out;
    out.writeLine({static_cast<std::int16_t>(following.size())});
    for (const CityRecord* city : following) {
        out.writeLine({city->name, city->zone});
    }
    return out.bytes();
}

std::size_t insertKeepingZones(CityList& list, CityRecord entry) {
    const std::size_t at = insertInNameOrder(list, std::move(entry));
    if (!list[at].zone.empty()) {
        return at;
    }
    std::size_t last = at; // the last entry after it of its very name that follows a zone
    for (std::size_t i = at + 1; i < list.size(); ++i) {
        if (list[i].name == list[at].name && !list[i].zone.empty()) {
            last = i;
        }
    }
    const auto from = list.begin() + static_cast<std::ptrdiff_t>(at);
    // With at 2 and last 4, entries 3 and 4 move up to 2 and 3 and the new one lands at 4. If last
    // equals at, nothing moves.
    std::rotate(from, from + 1, list.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    return last;
}

} // namespace orvant
