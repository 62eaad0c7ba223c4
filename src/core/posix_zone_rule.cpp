/*
 * Parses the text of a yearly summer-time rule and works out from it the offset at an instant or
 * the changes within a range. The parser walks the text once from left to right and gives up at
 * the first part that does not fit. Queries keep no state: each expands the rule into dated events
 * for the years around the instants asked about, sorts them and walks through them. Offsets are
 * seconds east of GMT throughout, although the text counts them westward.
 */
#include "core/posix_zone_rule.h"

#include <algorithm>
#include <chrono>

namespace orvant {

namespace {

// A cursor over the rule text. A read that fails may leave the position part of the way through,
// so the caller must abandon the whole parse rather than try another form.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool peekIs(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    // A zone abbreviation: three or more letters, or anything but ">" between "<" and ">".
    bool name() {
        if (take('<')) {
            const std::size_t close = text_.find('>', pos_);
            if (close == std::string_view::npos || close == pos_) {
                return false;
            }
            pos_ = close + 1;
            return true;
        }
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && ((text_[pos_] >= 'A' && text_[pos_] <= 'Z') ||
                                       (text_[pos_] >= 'a' && text_[pos_] <= 'z'))) {
            ++pos_;
        }
        return pos_ - begin >= 3;
    }

    std::optional<int> number(int most) {
        const std::size_t begin = pos_;
        int value = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            // Checking after each digit keeps the value small enough that the next multiplication
            // cannot overflow, however long the run of digits; with a limit of 365 it never passes
            // 3659.
            if (value > most) {
                return std::nullopt;
            }
            ++pos_;
        }
        if (pos_ == begin) {
            return std::nullopt;
        }
        return value;
    }

    // [+-]hh[:mm[:ss]] in seconds.
    std::optional<int> clock(int mostHours) {
        const bool negative = take('-');
        if (!negative) {
            take('+');
        }
        const std::optional<int> hours = number(mostHours);
        if (!hours) {
            return std::nullopt;
        }
        int seconds = *hours * 3600;
        // Minutes and seconds are optional, but seconds can only follow minutes. The sign covers
        // the whole sum, so "-1:30" gives -(3600 + 1800) = -5400.
        for (const int unit : {60, 1}) {
            if (!take(':')) {
                break;
            }
            const std::optional<int> part = number(59);
            if (!part) {
                return std::nullopt;
            }
            seconds += *part * unit;
        }
        return negative ? -seconds : seconds;
    }

    std::optional<PosixZoneRule::Change> change() {
        PosixZoneRule::Change c;
        using Kind = PosixZoneRule::Day::Kind;
        if (take('J')) {
            const std::optional<int> n = number(365);
            if (!n || *n < 1) {
                return std::nullopt;
            }
            c.day = {Kind::Julian, *n, 0, 0, 0};
        } else if (take('M')) {
            const std::optional<int> m = number(12);
            // Each part is read only if the one before it succeeded, so a value in `d` proves that
            // `m` and `w` hold one too, and the check below may read all three.
            const std::optional<int> w = m && take('.') ? number(5) : std::nullopt;
            const std::optional<int> d = w && take('.') ? number(6) : std::nullopt;
            if (!d || *m < 1 || *w < 1) {
                return std::nullopt;
            }
            c.day = {Kind::MonthWeekDay, 0, *m, *w, *d};
        } else {
            const std::optional<int> n = number(365);
            if (!n) {
                return std::nullopt;
            }
            c.day = {Kind::ZeroBased, *n, 0, 0, 0};
        }
        if (take('/')) {
            // Up to 167 hours either way, so a change can fall almost a week from the day the rule
            // names, even in a neighbouring year.
            const std::optional<int> time = clock(167);
            if (!time) {
                return std::nullopt;
            }
            c.time = *time;
        }
        return c;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

using namespace std::chrono;

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::int64_t daysOf(int y, unsigned m, unsigned d) {
    return sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count();
}

// Local midnight of the day the rule names in year `y`, as days since 1970.
std::int64_t dayIn(const PosixZoneRule::Day& day, int y) {
    using Kind = PosixZoneRule::Day::Kind;
    const std::int64_t jan1 = daysOf(y, 1, 1);
    switch (day.kind) {
    case Kind::Julian:
        // Day 60 is 1 March in every year: 31 + 28 days come before it in a common year, and a
        // leap year needs one day more to pass 29 February.
        return jan1 + day.number - 1 + (isLeap(y) && day.number >= 60 ? 1 : 0);
    case Kind::ZeroBased:
        // Day 365 of a common year comes out as 1 January of the next.
        return jan1 + day.number;
    case Kind::MonthWeekDay:
        break;
    }
    const std::int64_t first = daysOf(y, static_cast<unsigned>(day.month), 1);
    // 1 January 1970 was a Thursday (weekday 4).
    const int firstWeekday = static_cast<int>(((first % 7) + 7 + 4) % 7);
    // The first such weekday of the month, plus whole weeks. For M10.5.0 in 2024, 1 October is a
    // Tuesday (2), so the first Sunday is (0 - 2 + 7) % 7 = 5 days later, on the 6th; four more
    // weeks reach 3 November, and the loop below steps back to 27 October.
    std::int64_t d = first + (day.weekday - firstWeekday + 7) % 7 + 7 * (day.week - 1);
    const std::int64_t nextMonth =
        day.month == 12 ? daysOf(y + 1, 1, 1) : daysOf(y, static_cast<unsigned>(day.month) + 1, 1);
    while (d >= nextMonth) {
        d -= 7;
    }
    return d;
}

int yearOf(std::int64_t t) {
    // Rounds down for times before 1970 as well: -1 gives -86400 / 86400 = -1, which is 31
    // December 1969.
    const std::int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    return static_cast<int>(year_month_day{sys_days{std::chrono::days{days}}}.year());
}

} // namespace

namespace {

// Each year's start and end of summer time over [firstYear, lastYear], in time order, one for
// each instant: of two at the same instant the start holds, as for a summer time all year.
std::vector<PosixZoneRule::Instant> eventsOfYears(const PosixZoneRule& rule, int firstYear,
                                                  int lastYear) {
    std::vector<PosixZoneRule::Instant> events;
    for (int y = firstYear; y <= lastYear; ++y) {
        // The start is given in standard time, the end in summer time.
        events.push_back(
            {dayIn(rule.end.day, y) * 86400 + rule.end.time - rule.summer, rule.standard});
        // Local time less the offset gives UTC: a start at 02:00 with a standard offset of 3600
        // falls at 7200 - 3600, or 01:00 UTC.
        events.push_back(
            {dayIn(rule.start.day, y) * 86400 + rule.start.time - rule.standard, rule.summer});
    }
    // The sort must be stable: a year's end that coincides with the next year's start was pushed
    // first, so the start overwrites it below.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
    std::vector<PosixZoneRule::Instant> distinct;
    for (const PosixZoneRule::Instant& e : events) {
        if (!distinct.empty() && distinct.back().at == e.at) {
            distinct.back() = e;
        } else {
            distinct.push_back(e);
        }
    }
    return distinct;
}

} // namespace

std::vector<PosixZoneRule::Instant> PosixZoneRule::changesIn(std::int64_t from,
                                                             std::int64_t to) const {
    std::vector<Instant> changes;
    if (!hasSummer || to <= from) {
        return changes;
    }
    // A year before and after, so that the offset at `from` is known and changes moved across
    // the turn of a year by their times are found.
    int offset = offsetAt(from);
    for (const Instant& e : eventsOfYears(*this, yearOf(from) - 1, yearOf(to) + 1)) {
        // A change exactly at `from` is already part of the starting offset. Comparing offsets
        // also drops events that change nothing, such as the yearly starts of a summer time that
        // never ends.
        if (e.at > from && e.at < to && e.offset != offset) {
            changes.push_back(e);
            offset = e.offset;
        }
    }
    return changes;
}

int PosixZoneRule::offsetAt(std::int64_t t) const {
    if (!hasSummer) {
        return standard;
    }
    // The year before holds an event before `t` whatever the times.
    int offset = standard;
    // The year after is included because a negative change time can pull its first event back into
    // this year.
    for (const Instant& e : eventsOfYears(*this, yearOf(t) - 1, yearOf(t) + 1)) {
        if (e.at > t) {
            break;
        }
        offset = e.offset;
    }
    return offset;
}

// Expects a name and an offset, then optionally a summer name, its offset and two dates, with
// nothing left over. "CET-1CEST,M3.5.0,M10.5.0/3" gives standard 3600, summer 7200, a start at the
// default 7200 and an end at 10800.
std::optional<PosixZoneRule> parsePosixZoneRule(std::string_view text) {
    Reader in(text);
    PosixZoneRule rule;
    if (!in.name()) {
        return std::nullopt;
    }
    // The text gives hours west of GMT.
    const std::optional<int> west = in.clock(24);
    if (!west) {
        return std::nullopt;
    }
    rule.standard = -*west;
    if (in.atEnd()) {
        return rule;
    }
    if (!in.name()) {
        return std::nullopt;
    }
    rule.hasSummer = true;
    rule.summer = rule.standard + 3600;
    // A comma or the end of the text here means that the summer offset was left out, and the hour
    // ahead of standard time set above stands.
    if (!in.atEnd() && !in.peekIs(',')) {
        const std::optional<int> summerWest = in.clock(24);
        if (!summerWest) {
            return std::nullopt;
        }
        rule.summer = -*summerWest;
    }
    if (in.atEnd()) {
        // No dates: the United States' rule, as the C library takes it.
        rule.start = {{PosixZoneRule::Day::Kind::MonthWeekDay, 0, 3, 2, 0}, 7200};
        rule.end = {{PosixZoneRule::Day::Kind::MonthWeekDay, 0, 11, 1, 0}, 7200};
        return rule;
    }
    if (!in.take(',')) {
        return std::nullopt;
    }
    const std::optional<PosixZoneRule::Change> start = in.change();
    if (!start || !in.take(',')) {
        return std::nullopt;
    }
    const std::optional<PosixZoneRule::Change> end = in.change();
    if (!end || !in.atEnd()) {
        return std::nullopt;
    }
    rule.start = *start;
    rule.end = *end;
    return rule;
}

} // namespace orvant
