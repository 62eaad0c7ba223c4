#include "locations/city_zones_file.h"

#include "core/zone_law.h"
#include "storage/record_line.h"

#include <map>
#include <vector>

namespace orvant {

void readCityZonesBytes(std::string_view bytes, CityList& list) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    const int count = in.readInt();
    if (count < 0) {
        throw RecordReadError("a negative count");
    }
    std::multimap<std::string, std::string> zones; // by city name, in file order
    for (int i = 0; i < count; ++i) {
        std::string name = in.readString();
        std::string zone = in.readString();
        if (!isZoneName(zone)) {
            throw RecordReadError("\"" + zone + "\" is no zone name");
        }
        zones.emplace(std::move(name), std::move(zone));
    }
    if (!in.atEnd()) {
        throw RecordReadError("more lines than the count says");
    }
    for (CityRecord& city : list) {
        // The first of its name in file order.
        const auto found = zones.lower_bound(city.name);
        if (found != zones.end() && found->first == city.name) {
            city.zone = found->second;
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

} // namespace orvant
