#pragma once
// The city list a new user starts with: one entry per zone of the computer's zone database,
// named "City, Country", with the rule that expresses the zone's law over the years ahead.

#include "core/zone_law.h"
#include "locations/city_list.h"
#include "locations/zone_rule_fit.h"

#include <string>
#include <vector>

namespace orvant {

struct ListedZone {
    std::string zone;        // "America/Argentina/Buenos_Aires"
    std::string countryCode; // "AR"; the first of the row's countries
    std::string country;     // "Argentina"; empty when iso3166.tab does not name the code
    double longitude = 0;    // degrees east
};

// The zones of zone.tab, else of zone1970.tab, with the countries' names from iso3166.tab, in
// file order; empty when the folder holds neither table. zone.tab comes first because it has a
// row for every country a zone covers, so each country finds its own capital.
std::vector<ListedZone> listedZones(const std::string& zoneDir);

struct NamedZone {
    std::string name; // "Buenos Aires, Argentina"
    ListedZone listed;
};
// The city of each zone, from the last part of its name, with its country; a name two zones
// would share takes the zone's name in brackets after the city.
std::vector<NamedZone> namedZones(const std::vector<ListedZone>& zones);

struct WorldCity {
    ListedZone listed;
    CityRecord record; // follows the listed zone
    bool exact = true; // false: the rule only approximates the zone's summer time dates
};

// Every zone with the rule fitted from `year` on, in the editor's name order; zones the
// source cannot read are left out.
std::vector<WorldCity> buildZoneWorld(const std::vector<ListedZone>& zones, int year,
                                      const ZoneLawSource& source);

// A zone's law over `year` and the years after it (kFitYears in all), read once and fitted; none
// when the source cannot read the zone. A fitter kept over many zones does what they share once.
std::optional<RuleFit> fitZone(const std::string& zone, int year, const ZoneLawSource& source,
                               bool ukFirst, ZoneRuleFitter& fitter);
std::optional<RuleFit> fitZone(const std::string& zone, int year, const ZoneLawSource& source,
                               bool ukFirst);

// The same for a listed zone; the UK's zones take the UK rule where the European one fits too.
std::optional<RuleFit> fitListedZone(const ListedZone& zone, int year, const ZoneLawSource& source,
                                     ZoneRuleFitter& fitter);
std::optional<RuleFit> fitListedZone(const ListedZone& zone, int year, const ZoneLawSource& source);

// The entry a fit makes, as the editor would write it for such a rule.
CityRecord cityRecordOf(std::string name, const RuleFit& fit);

CityList cityListOf(const std::vector<WorldCity>& world);

} // namespace orvant
