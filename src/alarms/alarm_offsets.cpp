/*
 * Converts between a location's clock and GMT. offsetAtMoment applies the summer-time rule of a
 * single year, locationTimeline gives the offset changes from a zone or the rule, and
 * placeWallTime walks through those changes to find the GMT moment of a wall time. Offsets are in
 * hours, and GMT is the wall time less the offset.
 */
#include "alarms/alarm_offsets.h"

#include "core/rule_timeline.h"

#include <cmath>
#include <limits>

namespace orvant {

double offsetAtMoment(const OffsetSource& s, SerialDate t, RuleDates& dates, double previous) {
    if (s.dstRule == kDstNone) {
        dates.yearRuleStart = 0;
        dates.yearRuleEnd = 0;
        return s.standardOffset;
    }
    const int year = yearOf(t);
    if (s.dstRule == kDstSpecialDates) {
        dates.yearRuleStart = sameDayIn(s.dstStart, year);
        dates.yearRuleEnd = sameDayIn(s.dstEnd, year);
    } else {
        ruleDatesForYear(dates, year, s.dstRule);
    }
    const SwitchHours hours = switchHours(s.dstRule, s.standardOffset, s.summerOffset);
    const SerialDate start = dates.yearRuleStart + hours.start * kHour;
    const SerialDate end = dates.yearRuleEnd + hours.end * kHour;
    // The window lies inside the year: summer runs from start up to, but not including, end.
    if (dates.yearRuleStart < dates.yearRuleEnd) {
        return start <= t && t < end ? s.summerOffset : s.standardOffset;
    }
    // The window spans New Year: with a start in October and an end in April, both November and
    // January are summer.
    if (dates.yearRuleStart > dates.yearRuleEnd) {
        return t >= start || t < end ? s.summerOffset : s.standardOffset;
    }
    return previous;
}

OffsetTimeline locationTimeline(const OffsetSource& s, const std::string& zone, SerialDate t,
                                const ZoneLawSource& zones) {
    const int year = yearOf(t);
    if (!zone.empty() && zones) {
        const Stretch cover = timelineCover(year);
        if (const std::optional<ZoneLaw> law = zones(zone, cover.from, cover.until)) {
            return timelineOfLaw(*law);
        }
    }
    LocationSlot slot;
    slot.standardOffset = s.standardOffset;
    slot.summerOffset = s.summerOffset;
    slot.dstStart = s.dstStart;
    slot.dstEnd = s.dstEnd;
    slot.dstRule = s.dstRule;
    return ruleTimeline(slot, year);
}

WallMoment placeWallTime(const OffsetTimeline& timeline, SerialDate wall) {
    // The wall time read as if it were GMT, in seconds; each stretch of one offset shows the
    // wall times [its start + offset, its end + offset).
    const std::int64_t w = unixSecondsOf(wall);
    // Rounded to whole seconds: 5.75 hours give 20700.
    auto shift = [](double hours) { return static_cast<std::int64_t>(std::llround(hours * 3600)); };
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    double offset = timeline.offsetAtStart;
    // One round more than there are changes, as the last change opens a stretch without an end.
    for (std::size_t i = 0; i <= timeline.changes.size(); ++i) {
        const bool last = i == timeline.changes.size();
        const std::int64_t until =
            last ? std::numeric_limits<std::int64_t>::max() : timeline.changes[i].at;
        const std::int64_t u = w - shift(offset);
        // With a change from 1 to 2 hours at 01:00 GMT, the wall time 02:30 gives 01:30 in the
        // first stretch, too late for it, and 00:30 in the second, before it began: the result is
        // 01:00 GMT with offset 2.
        if (u < from) {
            // The clock jumped over this wall time when this stretch began.
            return {serialOfUnixSeconds(from), offset};
        }
        // Stretches are tried in order, so a repeated time gets its first showing: with a change
        // from 2 to 1 hours at 01:00 GMT, 02:30 gives 00:30 and the walk ends there.
        if (u < until) {
            return {wall - offset * kHour, offset};
        }
        if (!last) {
            from = until;
            offset = timeline.changes[i].offset;
        }
    }
    return {wall - offset * kHour, offset};
}

SerialDate alarmTimeFromControls(int day, int month, int year, int hour, int minute) {
    return makeDateTime(year, month, day, hour, minute, 0);
}

} // namespace orvant
