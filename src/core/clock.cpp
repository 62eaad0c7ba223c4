/*
 * Compares the zone's UTC offset now with the one an hour ago, to tell whether the clock was just
 * set back.
 */
#include "core/clock.h"

namespace orvant {

bool clockSetBackWithinHour(const Clock& clock) {
    const std::optional<double> offsetNow = clock.utcOffset();
    if (!offsetNow) {
        return false;
    }
    const SerialDate gmt = clock.now() - *offsetNow * kHour;
    const std::optional<double> hourAgo = clock.utcOffsetAt(gmt - kHour);
    // When summer time ends in Berlin, 1 now against 2 an hour ago gives true; an unknown earlier
    // offset gives false.
    return hourAgo && *offsetNow < *hourAgo;
}

} // namespace orvant
