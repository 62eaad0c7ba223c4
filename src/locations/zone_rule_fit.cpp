#include "locations/zone_rule_fit.h"

#include "core/rule_dates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace orvant {

namespace {

constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 86400;

struct Candidate {
    int rule = kDstNone;
    int standard = 0; // seconds east of GMT
    int summer = 0;
};

std::int64_t secondsOfDay(SerialDate day) {
    return std::int64_t{daysFromSerial(day).time_since_epoch().count()} * kDaySeconds;
}

std::int64_t secondsOfHours(double hours) {
    return std::llround(hours * kHourSeconds);
}

// The changes the engine makes under a candidate over the two years; none when the rule has
// no window (start and end on the same day).
std::optional<ZoneLaw> engineLaw(const Candidate& c, const ZoneLaw& real, int year) {
    ZoneLaw law{real.from, real.to, c.standard, {}};
    if (c.rule == kDstNone) {
        return law;
    }
    const SwitchHours hours = switchHours(c.rule, c.standard / 3600.0, c.summer / 3600.0);
    RuleDates dates;
    for (int y = year; y <= year + 1; ++y) {
        ruleDatesForYear(dates, y, c.rule);
        const SerialDate start = dates.yearRuleStart;
        const SerialDate end = dates.yearRuleEnd;
        if (start == end) {
            return std::nullopt;
        }
        const ZoneTransition on{secondsOfDay(start) + secondsOfHours(hours.start) - c.standard,
                                c.standard, c.summer};
        const ZoneTransition off{secondsOfDay(end) + secondsOfHours(hours.end) - c.summer, c.summer,
                                 c.standard};
        const bool acrossNewYear = start > end;
        if (y == year && acrossNewYear) {
            law.offsetAtStart = c.summer;
        }
        law.transitions.push_back(acrossNewYear ? off : on);
        law.transitions.push_back(acrossNewYear ? on : off);
    }
    return law;
}

bool reproduces(const ZoneLaw& engine, const ZoneLaw& real) {
    if (engine.offsetAtStart != real.offsetAtStart ||
        engine.transitions.size() != real.transitions.size()) {
        return false;
    }
    for (std::size_t i = 0; i < real.transitions.size(); ++i) {
        const ZoneTransition& e = engine.transitions[i];
        const ZoneTransition& r = real.transitions[i];
        if (e.before != r.before || e.after != r.after ||
            std::llabs(e.at - r.at) > kSwitchTolerance) {
            return false;
        }
    }
    return true;
}

// How long the two laws show different offsets.
std::int64_t secondsApart(const ZoneLaw& engine, const ZoneLaw& real) {
    std::vector<std::int64_t> moments{real.from, real.to};
    for (const ZoneLaw* law : {&engine, &real}) {
        for (const ZoneTransition& change : law->transitions) {
            moments.push_back(std::clamp(change.at, real.from, real.to));
        }
    }
    std::sort(moments.begin(), moments.end());
    std::int64_t apart = 0;
    for (std::size_t i = 1; i < moments.size(); ++i) {
        if (moments[i] > moments[i - 1] &&
            offsetAt(engine, moments[i - 1]) != offsetAt(real, moments[i - 1])) {
            apart += moments[i] - moments[i - 1];
        }
    }
    return apart;
}

// The week parts of one month, the last Sunday first.
void addWeekParts(std::vector<int>& parts, int month) {
    for (int week : {5, 1, 2, 3, 4}) {
        parts.push_back(month * 10 + week);
    }
}

// Every candidate in the order of preference.
std::vector<Candidate> candidatesFor(const ZoneLaw& law, bool ukFirst) {
    std::set<int> offsets{law.offsetAtStart};
    for (const ZoneTransition& change : law.transitions) {
        offsets.insert(change.after);
    }
    std::vector<Candidate> candidates;
    for (int offset : offsets) {
        candidates.push_back({kDstNone, offset, offset});
    }
    std::vector<int> startParts;
    std::vector<int> endParts;
    for (int month = 0; month < 5; ++month) {
        if (month > 0) {
            addWeekParts(startParts, month);
        }
        addWeekParts(endParts, month);
    }
    for (auto low = offsets.begin(); low != offsets.end(); ++low) {
        for (auto high = std::next(low); high != offsets.end(); ++high) {
            if (*high - *low == kHourSeconds) {
                const int european = ukFirst ? kDstUk : kDstEuropean;
                const int uk = ukFirst ? kDstEuropean : kDstUk;
                for (int rule : {european, static_cast<int>(kDstUs), uk}) {
                    candidates.push_back({rule, *low, *high});
                }
            }
            for (int start : startParts) {
                for (int end : endParts) {
                    if (start != end) {
                        candidates.push_back({start * 100 + end, *low, *high});
                    }
                }
            }
        }
    }
    return candidates;
}

RuleFit fitOf(const Candidate& c, bool exact) {
    return {c.standard / 3600.0, c.summer / 3600.0, static_cast<std::int16_t>(c.rule), exact};
}

} // namespace

std::int64_t startOfYearGmt(int year) {
    using namespace std::chrono;
    return std::int64_t{
               sys_days{std::chrono::year{year} / January / 1}.time_since_epoch().count()} *
           kDaySeconds;
}

RuleFit fitZoneRule(const ZoneLaw& law, int year, bool ukFirst) {
    std::optional<Candidate> nearest;
    std::int64_t nearestApart = std::numeric_limits<std::int64_t>::max();
    const auto margin = static_cast<std::int64_t>(law.transitions.size()) * kSwitchTolerance;
    for (const Candidate& c : candidatesFor(law, ukFirst)) {
        const std::optional<ZoneLaw> engine = engineLaw(c, law, year);
        if (!engine) {
            continue;
        }
        if (reproduces(*engine, law)) {
            return fitOf(c, true);
        }
        // Being nearer by no more than the tolerance at each change does not count, so that
        // a rule's own hour does not put a rule further down the order first.
        const std::int64_t apart = secondsApart(*engine, law);
        if (!nearest || apart + margin < nearestApart) {
            nearestApart = apart;
            nearest = c;
        }
    }
    // There is always the rule-0 candidate of the offset at the start.
    return fitOf(nearest.value_or(Candidate{kDstNone, law.offsetAtStart, law.offsetAtStart}),
                 false);
}

} // namespace orvant
