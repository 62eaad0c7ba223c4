#pragma once
// What the location setup dialog shows for a city of the list and what it hands back: the
// summer-time window of the current year by the city's rule, and its summer offset.

#include "core/rule_dates.h"
#include "core/zone_law.h"
#include "locations/city_list.h"
#include "locations/offset_figures.h"

#include <optional>
#include <string>

namespace orvant {

struct ChosenLocation {
    std::string name; // shortened for a row's label
    double standardOffset = 0;
    double summerOffset = 0;
    SerialDate dstStart = 0;
    SerialDate dstEnd = 0;
    std::int16_t dstRule = 0;
    std::string zone{}; // the zone the city follows; empty for a hand-made one
    friend bool operator==(const ChosenLocation&, const ChosenLocation&) = default;
};

struct LocationDetails {
    OffsetFigures offset;            // of standardOffset
    bool hasSummerTime = false;      // false for rule 0 (and for a negative rule)
    std::optional<SerialDate> start; // the window's days; none for a day no calendar shows
    std::optional<SerialDate> end;
    double summerOffset = 0;
    OffsetFigures summer; // of summerOffset
};

// Rules 1, 2 and 4 take this year's standard dates and the standard offset plus one; rule 3 the
// city's own days and summer offset; a week rule the days of its code in this year and the
// city's summer offset. Writes the rule dates of `year` into `dates`.
LocationDetails locationDetailsOf(const CityRecord& city, RuleDates& dates, int year);

// For a city that follows its zone, whose rule may only come near the zone's days: the window
// the zone's law over the year gives, its one change into summer time and its one change out
// as the local days they fall on, with the summer offset. A year without changes has no window.
// A law with other changes (several of either, or a lasting change of offset) leaves the
// rule's window and gives false.
bool applyZoneLaw(LocationDetails& details, const ZoneLaw& law);

// The location handed to a row or clock: the short name, rule 0 without window days.
ChosenLocation chosenLocationOf(const CityRecord& city, RuleDates& dates, int year);

// Gives a slot the chosen location; its currentOffset is left to updateOffsets.
void assignLocation(LocationSlot& slot, const ChosenLocation& chosen);

// A whole day a calendar can show (years 100 to 9999); values outside come only from a
// hand-edited file.
bool isShowableDay(SerialDate day);

} // namespace orvant
