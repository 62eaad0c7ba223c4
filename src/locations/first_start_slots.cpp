/*
 * Picks the cities for a first start and writes them into the slot table. localCityOf settles the
 * computer's own city, which is then passed to fillFirstStartSlots; that asks otherCities for the
 * rest, splits them into rows and clocks and sorts each part by longitude. The choice is made
 * before the sorting, so the order of preference decides who gets in and longitude only where they
 * stand. The lists hold pointers into `world`, which must stay unchanged while they are in use.
 */
#include "locations/first_start_slots.h"

#include "locations/location_choice.h"
#include "locations/location_name.h"

#include <algorithm>
#include <array>

namespace orvant {

namespace {

// Well-known cities, the most wanted first; the first eleven the database holds go to the rows,
// the next eight to the clocks.
constexpr std::array kPreferredZones = {
    "America/New_York",    "Europe/London",  "Asia/Tokyo",        "Australia/Sydney",
    "America/Los_Angeles", "Europe/Paris",   "Asia/Shanghai",     "Asia/Kolkata",
    "Asia/Dubai",          "Europe/Moscow",  "America/Sao_Paulo", "Pacific/Honolulu",
    "America/Chicago",     "Africa/Cairo",   "Pacific/Auckland",  "Africa/Johannesburg",
    "America/Mexico_City", "Asia/Singapore", "Europe/Berlin",     "America/Denver",
    "America/Anchorage",   "Asia/Bangkok",   "Africa/Lagos",      "Atlantic/Reykjavik",
};

void placeWestToEast(std::vector<const WorldCity*>& cities) {
    std::stable_sort(cities.begin(), cities.end(), [](const WorldCity* a, const WorldCity* b) {
        return a->listed.longitude < b->listed.longitude;
    });
}

// Cities for the other nineteen slots whose shown names differ from each other and from the
// local one: the preferred ones, then the rest of the world in list order.
std::vector<const WorldCity*> otherCities(const std::vector<WorldCity>& world,
                                          const CityRecord& local, std::size_t count) {
    // The local name is entered first, so a city that would show the same label as row 0 is
    // refused.
    std::vector<std::string> shown{shortLocationName(local.name)};
    std::vector<const WorldCity*> chosen;
    const auto take = [&](const WorldCity& city) {
        const std::string name = shortLocationName(city.record.name);
        // Short names are compared as well as full ones, because two different cities can be cut
        // to the same label. Once `count` cities are chosen, further calls do nothing.
        if (chosen.size() < count && city.record.name != local.name &&
            std::find(shown.begin(), shown.end(), name) == shown.end()) {
            shown.push_back(name);
            chosen.push_back(&city);
        }
    };
    for (const char* zone : kPreferredZones) {
        const auto city = std::find_if(world.begin(), world.end(),
                                       [&](const WorldCity& c) { return c.listed.zone == zone; });
        if (city != world.end()) {
            take(*city);
        }
    }
    // Preferred cities already taken come by again here and are refused, their names being in
    // `shown`.
    for (const WorldCity& city : world) {
        take(city);
    }
    return chosen;
}

} // namespace

CityRecord localCityOf(const std::vector<WorldCity>& world, const std::string& zone, int year,
                       const ZoneLawSource& source) {
    const auto listed = std::find_if(world.begin(), world.end(),
                                     [&](const WorldCity& c) { return c.listed.zone == zone; });
    if (listed != world.end()) {
        return listed->record;
    }
    if (!zone.empty()) {
        if (const std::optional<RuleFit> fit = fitZone(zone, year, source, false)) {
            // For "Etc/UTC" rfind gives 3, so the name starts at 4 and is "UTC". Without a slash,
            // npos + 1 wraps to 0 and the whole name is kept.
            CityRecord city = cityRecordOf(zone.substr(zone.rfind('/') + 1), *fit);
            city.zone = zone;
            return city;
        }
    }
    return cityRecordOf("UTC", RuleFit{});
}

void fillFirstStartSlots(SlotTable& table, const std::vector<WorldCity>& world,
                         const CityRecord& local, RuleDates& dates, SerialDate now) {
    const int year = yearOf(now);
    std::vector<const WorldCity*> others = otherCities(world, local, kSlotCount - 1);
    // With fewer than kRowCount - 1 cities all of them go to the rows and the clocks' list is
    // empty.
    const auto rowsEnd =
        others.begin() + std::min<std::ptrdiff_t>(kRowCount - 1, std::ssize(others));
    std::vector<const WorldCity*> rows(others.begin(), rowsEnd);
    std::vector<const WorldCity*> clocks(rowsEnd, others.end());
    placeWestToEast(rows);
    placeWestToEast(clocks);

    table.localSlot = 0;
    assignLocation(table.slot[0], chosenLocationOf(local, dates, year));
    std::vector<const WorldCity*> order = rows;
    order.insert(order.end(), clocks.begin(), clocks.end());
    // A database too small for twenty distinct cities repeats the local one.
    for (std::size_t i = 1; i < table.slot.size(); ++i) {
        // Slot 0 is the local row, so slot i takes order[i - 1].
        const CityRecord& city = i - 1 < order.size() ? order[i - 1]->record : local;
        assignLocation(table.slot[i], chosenLocationOf(city, dates, year));
    }
    refreshSlotRuleDates(table, dates, now);
}

} // namespace orvant
