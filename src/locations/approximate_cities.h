#pragma once
// Which entries of the city list carry summer time dates that only approximate their zone's
// law. The mark is worked out again from the zone database when asked, so the city list file
// keeps its form and no other file is needed: an entry counts while it still holds what the
// database made of its zone.

#include "locations/city_list.h"
#include "locations/zone_world.h"

#include <map>
#include <string>

namespace orvant {

class ApproximateCities {
public:
    // The zones as namedZones names them; the rules are fitted from `year` on.
    ApproximateCities(const std::vector<NamedZone>& zones, int year, ZoneLawSource source);

    // True for an entry named after a zone of the tables whose law no rule expresses, while its
    // offsets and rule are still the ones fitted.
    bool approximate(const CityRecord& entry) const;

private:
    std::map<std::string, ListedZone> zones_; // by entry name
    int year_;
    ZoneLawSource source_;
    mutable ZoneRuleFitter fitter_; // what the zones share, worked out once
};

} // namespace orvant
