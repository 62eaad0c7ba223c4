#pragma once
// The rule a zone file ends with for the years after its listed changes ("CET-1CEST,M3.5.0,
// M10.5.0/3"): a standard offset, and optionally a summer offset with the dates it starts and
// ends each year.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvant {

struct PosixZoneRule {
    // A day of the year as the rule names it: Jn (1 to 365, 29 February never counted), n (0 to
    // 365, counted) or Mm.w.d (weekday d of week w of month m, week 5 the last).
    struct Day {
        enum class Kind { Julian, ZeroBased, MonthWeekDay } kind = Kind::MonthWeekDay;
        int number = 0; // day for Julian and ZeroBased
        int month = 0;
        int week = 0;
        int weekday = 0;
    };
    struct Change {
        Day day;
        int time = 7200; // seconds after local midnight; may be negative or past a day
    };

    int standard = 0; // seconds east of GMT
    bool hasSummer = false;
    int summer = 0;
    Change start;
    Change end;

    // The offset in force at `t`, seconds since 1970.
    int offsetAt(std::int64_t t) const;
    // Each instant in (from, to) at which the offset changes, with the offset from then on.
    struct Instant {
        std::int64_t at = 0;
        int offset = 0;
    };
    std::vector<Instant> changesIn(std::int64_t from, std::int64_t to) const;
};

// Reads a rule; none when the text is not one.
std::optional<PosixZoneRule> parsePosixZoneRule(std::string_view text);

} // namespace orvant
