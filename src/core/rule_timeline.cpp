/*
 * Expands a slot's summer-time rule into UTC windows and hands them to timelineOfWindows, which
 * turns them into offset changes over a fixed cover of years. Rules that move with the year get
 * their days worked out for each year; others use the slot's stored dates as they are.
 */
#include "core/rule_timeline.h"

#include "core/rule_dates.h"

#include <optional>

namespace orvant {

namespace {

struct WindowDays {
    SerialDate start = 0;
    SerialDate end = 0;
};

// Must agree with refreshSlotRuleDates on which rules move; week codes up to 1000 keep their
// stored days.
bool movesWithYear(int rule) {
    return rule == kDstEuropean || rule == kDstUs || rule == kDstUk || rule == kDstSpecialDates ||
           rule > 1000;
}

// The window's days in `year`, for a rule whose days move with the year.
WindowDays daysInYear(const LocationSlot& s, int year, RuleDates& dates) {
    if (s.dstRule == kDstSpecialDates) {
        return {sameDayIn(s.dstStart, year), sameDayIn(s.dstEnd, year)};
    }
    ruleDatesForYear(dates, year, s.dstRule);
    return {dates.yearRuleStart, dates.yearRuleEnd};
}

SummerWindow instantsOf(const LocationSlot& s, const WindowDays& days) {
    const SwitchHours hours = switchHours(s.dstRule, s.standardOffset, s.summerOffset);
    // Taking off the offset in force before each change gives GMT. For the US rule at -5 and -4
    // hours, the start is 2 + 5 = 07:00 and the end 2 + 4 = 06:00.
    return {unixSecondsOf(days.start + (hours.start - s.standardOffset) * kHour),
            unixSecondsOf(days.end + (hours.end - s.summerOffset) * kHour)};
}

} // namespace

Stretch timelineCover(int year) {
    constexpr std::int64_t kTwoDays = 2 * 86400;
    return {unixSecondsOf(makeDate(year, 1, 1)) - kTwoDays,
            unixSecondsOf(makeDate(year + 2, 1, 1)) + kTwoDays};
}

OffsetTimeline ruleTimeline(const LocationSlot& s, int year) {
    const Stretch cover = timelineCover(year);
    if (!(s.dstStart > 0 && s.dstEnd > 0)) {
        return timelineOfWindows({}, s.standardOffset, s.standardOffset, cover.from, cover.until);
    }
    std::vector<SummerWindow> windows;
    if (movesWithYear(s.dstRule)) {
        // Begins at zero and is shared by all the years, so a week code part without a Sunday
        // stays 0 and its window is skipped below.
        RuleDates dates;
        // One year more on either side supplies the windows that reach into the cover's edges.
        for (int y = year - 1; y <= year + 2; ++y) {
            const WindowDays days = daysInYear(s, y, dates);
            if (!(days.start > 0 && days.end > 0)) {
                continue; // a week code whose parts name no Sunday
            }
            if (days.start == days.end) {
                return timelineOfWindows({}, s.summerOffset, s.summerOffset, cover.from,
                                         cover.until);
            }
            windows.push_back(instantsOf(s, days));
        }
    } else {
        if (s.dstStart == s.dstEnd) {
            return timelineOfWindows({}, s.summerOffset, s.summerOffset, cover.from, cover.until);
        }
        windows.push_back(instantsOf(s, {s.dstStart, s.dstEnd}));
    }
    return timelineOfWindows(windows, s.standardOffset, s.summerOffset, cover.from, cover.until);
}

} // namespace orvant
