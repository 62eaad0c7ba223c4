#pragma once
// The instants at which a hand-made location's summer-time rule changes its offset, and the
// stretch of time the program keeps them for.

#include "core/offset_timeline.h"
#include "core/slot_table.h"

namespace orvant {

// From the last days of the year before `year` to the first days of the year after the next
// (UTC): this year and the next, with room for the zones whose new year comes before or after
// GMT's.
Stretch timelineCover(int year);

// The offsets of `slot` by its rule over timelineCover(year): summer time from its switch hour
// on each start day to its switch hour on each end day (switchHours), by the location's own
// clock. A rule whose days move with the year gives a window a year; one that keeps the days it
// was given keeps that one window. Either date 0 means no summer time; the same day for both
// means summer time all year.
OffsetTimeline ruleTimeline(const LocationSlot& slot, int year);

} // namespace orvant
