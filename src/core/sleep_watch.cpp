/*
 * Compares each tick's reading of the two clocks with the one before and turns a sleep, found or
 * announced, into a span. announce only notes state; reading closes the span, returns it and keeps
 * it as unrung until takeUnrung hands it over and clears it.
 */
#include "core/sleep_watch.h"

#include <algorithm>

namespace orvant {

void SleepWatch::announce(bool asleep, SerialDate utcNow) {
    if (asleep) {
        asleepSince_ = utcNow;
        wakeAnnounced_ = false;
    } else if (asleepSince_) {
        // The wake's first reading, whether it comes before this or after, ends the sleep.
        wakeAnnounced_ = true;
    }
}

std::optional<SleepSpan> SleepWatch::reading(SerialDate utcNow, double monotonicSeconds) {
    // In seconds: UTC 3601 s on and the monotonic clock 1 s on give 3600, a sleep. A monotonic
    // step back counts as 0.
    const double ahead =
        (utcNow - lastUtc_) / kSecond - std::max(0.0, monotonicSeconds - lastMonotonic_);
    const bool jumped = seen_ && ahead > kShortestSleepSeconds;
    const SerialDate before = lastUtc_;
    seen_ = true;
    lastUtc_ = utcNow;
    lastMonotonic_ = std::max(lastMonotonic_, monotonicSeconds);
    std::optional<SleepSpan> span;
    if (announced_) {
        if (asleepSince_ && (jumped || wakeAnnounced_)) {
            // The min keeps the span from running backwards if UTC was set back after the
            // announcement.
            span = SleepSpan{std::min(*asleepSince_, utcNow), utcNow};
            asleepSince_.reset();
            wakeAnnounced_ = false;
        }
    } else if (jumped) {
        span = SleepSpan{before, utcNow};
    }
    if (span) {
        ended(*span);
    }
    return span;
}

void SleepWatch::ended(SleepSpan span) {
    // Two sleeps before the watch could ring the first ring together.
    if (unrung_) {
        span.asleep = std::min(span.asleep, unrung_->asleep);
        span.awake = std::max(span.awake, unrung_->awake);
    }
    unrung_ = span;
}

std::optional<SleepSpan> SleepWatch::takeUnrung() {
    std::optional<SleepSpan> span = unrung_;
    unrung_.reset();
    return span;
}

} // namespace orvant
