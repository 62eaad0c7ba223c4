/*
 * Turns a folder's zone tables into a city list sorted by name. Rows read by listedZones get their
 * display names in namedZones; each zone's law is then asked of the source and fitted to a rule,
 * and buildZoneWorld joins name, offsets and rule into records, caps their number and sorts them.
 * The fitZone and fitListedZone overloads without a fitter make one for a single call, while the
 * others use the caller's, so that a loop over many zones does the common work once.
 */
#include "locations/zone_world.h"

#include "locations/name_order.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

namespace orvant {

namespace {

// As std::getline splits: a separator at the very end ends the last part, no empty one after it.
std::vector<std::string> splitAt(std::string_view line, char separator) {
    // Empty parts in the middle are kept, so that column numbers hold: split at commas, "a,,b"
    // gives "a", "" and "b", but "a," gives only "a".
    std::vector<std::string> parts;
    while (!line.empty()) {
        const std::size_t end = line.find(separator);
        parts.emplace_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        line.remove_prefix(end + 1);
    }
    return parts;
}

// The rows of a table, comments and blank lines left out, each split at its tabs. The file is
// read whole at once: a stream read a line and a part at a time cost more than the splitting.
std::vector<std::vector<std::string>> tableRows(const std::string& path) {
    // Binary mode leaves line ends as they are on every platform, so a '\r' before the '\n' is
    // dropped by hand below. A file that cannot be opened gives no rows, which listedZones takes
    // as a sign to try the other table.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream whole;
    if (in) {
        whole << in.rdbuf();
    }
    const std::string bytes = std::move(whole).str();
    std::vector<std::vector<std::string>> rows;
    // The views point into `bytes`; splitAt copies each part into a string of its own, so the rows
    // may outlive it.
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty() && line.front() != '#') {
            rows.push_back(splitAt(line, '\t'));
        }
    }
    return rows;
}

// ISO 6709 "+DDMM+DDDMM" or "+DDMMSS+DDDMMSS": the longitude in degrees.
double longitudeOf(const std::string& coordinates) {
    // The search starts at 1 to pass over the latitude's own sign. In "-3436-05827" it finds the
    // second '-' at 5; the six characters from there are the least a longitude can have, and 58 +
    // 27 / 60 gives -58.45.
    const std::size_t at = coordinates.find_first_of("+-", 1);
    if (at == std::string::npos || coordinates.size() - at < 6) {
        return 0;
    }
    const std::string digits = coordinates.substr(at + 1);
    const auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        // Digits that are not there count as 0, so the short form without seconds needs no case of
        // its own.
        if (from + count <= digits.size()) {
            std::from_chars(digits.data() + from, digits.data() + from + count, value);
        }
        return value;
    };
    const double degrees = number(0, 3) + number(3, 2) / 60.0 + number(5, 2) / 3600.0;
    return coordinates[at] == '-' ? -degrees : degrees;
}

// For a name without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is the
// city.
std::string cityOf(const std::string& zone) {
    std::string city = zone.substr(zone.rfind('/') + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

std::string joined(const std::string& city, const std::string& country) {
    return country.empty() ? city : city + ", " + country;
}

// The United Kingdom and its crown dependencies keep the UK rule where it and the European one
// give the same days.
bool followsUkRule(const std::string& countryCode) {
    return countryCode == "GB" || countryCode == "GG" || countryCode == "IM" || countryCode == "JE";
}

} // namespace

std::vector<ListedZone> listedZones(const std::string& zoneDir) {
    std::map<std::string, std::string> countries;
    for (const auto& row : tableRows(zoneDir + "/iso3166.tab")) {
        if (row.size() >= 2) {
            countries[row[0]] = row[1];
        }
    }
    std::vector<std::vector<std::string>> rows = tableRows(zoneDir + "/zone.tab");
    // The second table is read when the first is missing and also when it holds nothing but
    // comments.
    if (rows.empty()) {
        rows = tableRows(zoneDir + "/zone1970.tab");
    }
    std::vector<ListedZone> zones;
    for (const auto& row : rows) {
        if (row.size() < 3 || row[2].empty()) {
            continue;
        }
        ListedZone listed;
        listed.zone = row[2];
        // A row may list several codes, as "CH,DE,LI"; the first is kept. Without a comma, find
        // gives npos and substr takes the whole field.
        listed.countryCode = row[0].substr(0, row[0].find(','));
        const auto country = countries.find(listed.countryCode);
        listed.country = country == countries.end() ? std::string() : country->second;
        listed.longitude = longitudeOf(row[1]);
        zones.push_back(std::move(listed));
    }
    return zones;
}

std::vector<NamedZone> namedZones(const std::vector<ListedZone>& zones) {
    // All names are counted before any is given out, so that the first of two equal names is
    // marked as well as the second: zones "A/X" and "B/X" of country Y become "X (A/X), Y" and "X
    // (B/X), Y".
    std::map<std::string, int> uses;
    for (const ListedZone& z : zones) {
        ++uses[joined(cityOf(z.zone), z.country)];
    }
    std::vector<NamedZone> named;
    named.reserve(zones.size());
    for (const ListedZone& z : zones) {
        std::string name = joined(cityOf(z.zone), z.country);
        if (uses[name] > 1) {
            name = joined(cityOf(z.zone) + " (" + z.zone + ")", z.country);
        }
        named.push_back({std::move(name), z});
    }
    return named;
}

std::optional<RuleFit> fitZone(const std::string& zone, int year, const ZoneLawSource& source,
                               bool ukFirst, ZoneRuleFitter& fitter) {
    // The law must span exactly the years the fitter works on: for 2025 and ten years, from the
    // start of 2025 to the start of 2035.
    const std::optional<ZoneLaw> law =
        source(zone, startOfYearGmt(year), startOfYearGmt(year + kFitYears));
    if (!law) {
        return std::nullopt;
    }
    return fitter.fit(*law, year, ukFirst);
}

std::optional<RuleFit> fitZone(const std::string& zone, int year, const ZoneLawSource& source,
                               bool ukFirst) {
    ZoneRuleFitter fitter;
    return fitZone(zone, year, source, ukFirst, fitter);
}

std::optional<RuleFit> fitListedZone(const ListedZone& zone, int year, const ZoneLawSource& source,
                                     ZoneRuleFitter& fitter) {
    return fitZone(zone.zone, year, source, followsUkRule(zone.countryCode), fitter);
}

std::optional<RuleFit> fitListedZone(const ListedZone& zone, int year,
                                     const ZoneLawSource& source) {
    ZoneRuleFitter fitter;
    return fitListedZone(zone, year, source, fitter);
}

// The record's zone is not set here, since a fit does not know it; buildZoneWorld adds it. Whether
// the fit is exact is not part of the record either.
CityRecord cityRecordOf(std::string name, const RuleFit& fit) {
    CityRecord record;
    record.name = std::move(name);
    record.standardOffset = fit.standardOffset;
    record.summerOffset = fit.summerOffset;
    record.dstRule = fit.dstRule;
    return record;
}

std::vector<WorldCity> buildZoneWorld(const std::vector<ListedZone>& zones, int year,
                                      const ZoneLawSource& source) {
    std::vector<WorldCity> world;
    ZoneRuleFitter fitter;
    for (NamedZone& named : namedZones(zones)) {
        const std::optional<RuleFit> fit = fitListedZone(named.listed, year, source, fitter);
        if (fit) {
            CityRecord record = cityRecordOf(std::move(named.name), *fit);
            // The zone's name is copied before the next line moves `listed` away.
            record.zone = named.listed.zone;
            world.push_back({std::move(named.listed), std::move(record), fit->exact});
        }
    }
    // The cut comes before the sort, so the entries dropped are the last in table order, not the
    // last by name.
    if (world.size() > kMaxCityCount) {
        world.resize(kMaxCityCount);
    }
    // Each name's key is worked out once and sorted with its index, rather than anew at every
    // comparison. The sort is stable, so equal keys stay in table order.
    std::vector<std::pair<std::u32string, std::size_t>> keys;
    for (std::size_t i = 0; i < world.size(); ++i) {
        keys.emplace_back(nameOrderKey(world[i].record.name), i);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WorldCity> sorted;
    sorted.reserve(world.size());
    for (const auto& key : keys) {
        // Each index occurs once among the keys, so no city is moved from twice.
        sorted.push_back(std::move(world[key.second]));
    }
    return sorted;
}

CityList cityListOf(const std::vector<WorldCity>& world) {
    CityList list;
    list.reserve(world.size());
    for (const WorldCity& city : world) {
        list.push_back(city.record);
    }
    return list;
}

} // namespace orvant
