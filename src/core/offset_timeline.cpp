/*
 * Turns a zone law or a list of summer-time windows into a timeline of offset changes, and looks
 * offsets up in it. Both builders record a change only where the offset differs from the one
 * before. Lookups search by halving, so the changes must be in time order: the window builder
 * sorts its events, while the law builder keeps the order it is given. Laws count offsets in
 * seconds, timelines in hours.
 */
#include "core/offset_timeline.h"

#include <algorithm>
#include <cmath>

namespace orvant {

namespace {

// Days from 30 December 1899 to 1 January 1970.
constexpr double kUnixEpochSerial = 25569;

// The first change after `t`.
std::vector<OffsetChange>::const_iterator firstChangeAfter(const OffsetTimeline& timeline,
                                                           std::int64_t t) {
    // A change exactly at `t` is stepped over and so counts as in force; the entry before the
    // result is the one that rules `t`.
    return std::upper_bound(timeline.changes.begin(), timeline.changes.end(), t,
                            [](std::int64_t at, const OffsetChange& c) { return at < c.at; });
}

} // namespace

double offsetAt(const OffsetTimeline& timeline, std::int64_t t) {
    const auto next = firstChangeAfter(timeline, t);
    return next == timeline.changes.begin() ? timeline.offsetAtStart : std::prev(next)->offset;
}

Stretch steadyAround(const OffsetTimeline& timeline, std::int64_t t) {
    Stretch s;
    const auto next = firstChangeAfter(timeline, t);
    if (next != timeline.changes.end()) {
        s.until = next->at;
    } else if (t < timeline.to) {
        // At or past `to` the default maximum stands instead, as the last offset continues without
        // end.
        s.until = timeline.to;
    }
    if (next != timeline.changes.begin()) {
        s.from = std::prev(next)->at;
    } else if (t >= timeline.from) {
        s.from = timeline.from;
    }
    return s;
}

OffsetTimeline timelineOfLaw(const ZoneLaw& law) {
    OffsetTimeline timeline{law.from, law.to, law.offsetAtStart / 3600.0, {}};
    for (const ZoneTransition& t : law.transitions) {
        const double offset = t.after / 3600.0;
        const double before =
            timeline.changes.empty() ? timeline.offsetAtStart : timeline.changes.back().offset;
        if (offset != before) {
            timeline.changes.push_back({t.at, offset});
        }
    }
    return timeline;
}

OffsetTimeline timelineOfWindows(const std::vector<SummerWindow>& windows, double standardOffset,
                                 double summerOffset, std::int64_t from, std::int64_t to) {
    struct Event {
        std::int64_t at;
        bool summer;
    };
    std::vector<Event> events;
    for (const SummerWindow& w : windows) {
        events.push_back({w.start, true});
        events.push_back({w.end, false});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });

    OffsetTimeline timeline{from, to, standardOffset, {}};
    if (events.empty()) {
        return timeline;
    }
    // Before the first event the state is the one that event leaves.
    bool summer = !events.front().summer;
    auto event = events.begin();
    // Events up to and including `from` only settle the starting offset; they are not listed as
    // changes.
    for (; event != events.end() && event->at <= from; ++event) {
        summer = event->summer;
    }
    timeline.offsetAtStart = summer ? summerOffset : standardOffset;
    double offset = timeline.offsetAtStart;
    for (; event != events.end() && event->at < to; ++event) {
        const double next = event->summer ? summerOffset : standardOffset;
        if (next != offset) {
            timeline.changes.push_back({event->at, next});
            offset = next;
        }
    }
    return timeline;
}

std::int64_t unixSecondsOf(SerialDate gmt) {
    // Rounding to milliseconds first absorbs the error of the day fraction, which could otherwise
    // fall just under a whole second and lose it below.
    const double ms = std::round((gmt - kUnixEpochSerial) * 86400000.0);
    // Far outside any date a file may hold.
    if (!(std::fabs(ms) < 1e17)) {
        return 0;
    }
    const auto whole = static_cast<std::int64_t>(ms);
    // Division truncates toward zero, so negative values are floored by hand: -1 ms gives -(1000 /
    // 1000) = -1, and -1000 ms gives -(1999 / 1000) = -1.
    return whole >= 0 ? whole / 1000 : -((-whole + 999) / 1000);
}

SerialDate serialOfUnixSeconds(std::int64_t seconds) {
    return kUnixEpochSerial + static_cast<double>(seconds) / 86400.0;
}

} // namespace orvant
