#include "locations/approximate_cities.h"

namespace orvant {

ApproximateCities::ApproximateCities(const std::vector<NamedZone>& zones, int year,
                                     ZoneLawSource source)
    : year_(year), source_(std::move(source)) {
    for (const NamedZone& named : zones) {
        zones_.emplace(named.name, named.listed);
    }
}

bool ApproximateCities::approximate(const CityRecord& entry) const {
    const auto zone = zones_.find(entry.name);
    if (zone == zones_.end()) {
        return false;
    }
    const std::optional<RuleFit> fit = fitListedZone(zone->second, year_, source_, fitter_);
    if (!fit || fit->exact) {
        return false;
    }
    // The days an entry stores carry no meaning outside rule 3; the editor writes the code there.
    const CityRecord made = cityRecordOf(entry.name, *fit);
    return entry.standardOffset == made.standardOffset && entry.summerOffset == made.summerOffset &&
           entry.dstRule == made.dstRule;
}

} // namespace orvant
