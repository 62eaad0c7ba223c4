#include "locations/location_choice.h"

#include "core/offset_timeline.h"
#include "locations/location_name.h"

#include <cmath>

namespace orvant {

namespace {

constexpr SerialDate kFirstShowableDay = -657434; // 1 January 100
constexpr SerialDate kLastShowableDay = 2958465;  // 31 December 9999

std::optional<SerialDate> showable(SerialDate day) {
    if (!isShowableDay(day)) {
        return std::nullopt;
    }
    return day;
}

} // namespace

bool isShowableDay(SerialDate day) {
    return day >= kFirstShowableDay && day < kLastShowableDay + 1;
}

LocationDetails locationDetailsOf(const CityRecord& city, RuleDates& dates, int year) {
    LocationDetails d;
    d.offset = offsetFigures(city.standardOffset);
    d.hasSummerTime = city.dstRule > 0;
    d.summerOffset = city.summerOffset;
    // The engine's dates of this year for the standard and week rules (and the reference
    // Sundays for everyone who reads them afterwards).
    ruleDatesForYear(dates, year, city.dstRule);
    if (city.dstRule == kDstSpecialDates) {
        d.start = showable(city.dstStart);
        d.end = showable(city.dstEnd);
    } else if (d.hasSummerTime) {
        d.start = dates.yearRuleStart;
        d.end = dates.yearRuleEnd;
        if (city.dstRule <= kDstUk) {
            d.summerOffset = city.standardOffset + 1; // the standard rules' summer hour
        }
    }
    d.summer = offsetFigures(d.summerOffset);
    return d;
}

bool applyZoneLaw(LocationDetails& d, const ZoneLaw& law) {
    const ZoneTransition* into = nullptr;
    const ZoneTransition* outOf = nullptr;
    for (const ZoneTransition& change : law.transitions) {
        if (change.after == change.before) {
            continue; // a new name for the same offset
        }
        const ZoneTransition*& side = change.after > change.before ? into : outOf;
        if (side != nullptr) {
            return false;
        }
        side = &change;
    }
    if ((into == nullptr) != (outOf == nullptr) ||
        (into != nullptr && (into->before != outOf->after || into->after != outOf->before))) {
        return false; // not a summer time that ends where it began
    }
    if (into == nullptr) {
        d.hasSummerTime = false;
        d.start.reset();
        d.end.reset();
        return true;
    }
    // The local day on which the clock is changed.
    const auto localDay = [](const ZoneTransition& change) {
        return std::floor(serialOfUnixSeconds(change.at + change.before));
    };
    d.hasSummerTime = true;
    d.start = localDay(*into);
    d.end = localDay(*outOf);
    d.summerOffset = into->after / 3600.0;
    d.summer = offsetFigures(d.summerOffset);
    return true;
}

ChosenLocation chosenLocationOf(const CityRecord& city, RuleDates& dates, int year) {
    const LocationDetails d = locationDetailsOf(city, dates, year);
    ChosenLocation chosen;
    chosen.name = shortLocationName(city.name);
    chosen.standardOffset = city.standardOffset;
    chosen.summerOffset = d.summerOffset;
    chosen.dstRule = city.dstRule;
    chosen.zone = city.zone;
    if (d.hasSummerTime) {
        // A day no calendar can show would break the yearly refresh; it counts as no window.
        chosen.dstStart = d.start.value_or(0);
        chosen.dstEnd = d.end.value_or(0);
    }
    return chosen;
}

void assignLocation(LocationSlot& slot, const ChosenLocation& chosen) {
    slot.name = chosen.name;
    slot.standardOffset = chosen.standardOffset;
    slot.summerOffset = chosen.summerOffset;
    slot.dstStart = chosen.dstStart;
    slot.dstEnd = chosen.dstEnd;
    slot.dstRule = chosen.dstRule;
    slot.zone = chosen.zone;
}

} // namespace orvant
