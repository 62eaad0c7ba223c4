#include "locations/zone_rule_fit.h"

#include "core/rule_dates.h"
#include "core/rule_timeline.h"
#include "locations/location_choice.h"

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

// A rule switches at its own hours (switchHours), while a zone may change at another hour of
// the same night (midnight in some places). Where no rule is exact, the first whose changes
// have the zone's offsets and lie within this many seconds of the zone's own is the nearest.
constexpr std::int64_t kSwitchTolerance = 3 * 3600;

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

// The reference dates of each year the law covers, worked out once for all candidates.
std::vector<RuleDates> datesOfYears(const ZoneLaw& law, int year) {
    std::vector<RuleDates> years;
    for (int y = year; startOfYearGmt(y) < law.to; ++y) {
        computeRuleDates(years.emplace_back(), y);
    }
    return years;
}

// The changes a candidate makes over the law's years, each on its days at its switch hours: a
// quick model of the engine for the search; none when the rule has no window in some year
// (start and end on the same day).
std::optional<ZoneLaw> ruleLaw(const Candidate& c, const ZoneLaw& real,
                               const std::vector<RuleDates>& years) {
    ZoneLaw law{real.from, real.to, c.standard, {}};
    if (c.rule == kDstNone) {
        return law;
    }
    const SwitchHours hours = switchHours(c.rule, c.standard / 3600.0, c.summer / 3600.0);
    law.transitions.reserve(years.size() * 2);
    for (std::size_t i = 0; i < years.size(); ++i) {
        RuleDates dates = years[i];
        yearRuleDates(dates, c.rule);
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
        if (i == 0 && acrossNewYear) {
            law.offsetAtStart = c.summer;
        }
        law.transitions.push_back(acrossNewYear ? off : on);
        law.transitions.push_back(acrossNewYear ? on : off);
    }
    return law;
}

// The same offsets, each change within `tolerance` seconds of the real one.
bool sameChanges(const ZoneLaw& engine, const ZoneLaw& real, std::int64_t tolerance) {
    if (engine.offsetAtStart != real.offsetAtStart ||
        engine.transitions.size() != real.transitions.size()) {
        return false;
    }
    for (std::size_t i = 0; i < real.transitions.size(); ++i) {
        const ZoneTransition& e = engine.transitions[i];
        const ZoneTransition& r = real.transitions[i];
        if (e.before != r.before || e.after != r.after || std::llabs(e.at - r.at) > tolerance) {
            return false;
        }
    }
    return true;
}

int secondsOfOffset(double hours) {
    return static_cast<int>(std::lround(hours * kHourSeconds));
}

// The law as the engine itself gives it for a location of the candidate's rule, made as a first
// start makes it: in each year of UTC, the timeline the engine builds for that year.
ZoneLaw engineLaw(const Candidate& c, const ZoneLaw& real, int year) {
    const CityRecord city{
        {}, c.standard / 3600.0, c.summer / 3600.0, 0, 0, static_cast<std::int16_t>(c.rule)};
    ZoneLaw law{real.from, real.to, 0, {}};
    RuleDates dates;
    LocationSlot slot;
    int offset = 0;
    for (int y = year; startOfYearGmt(y) < real.to; ++y) {
        assignLocation(slot, chosenLocationOf(city, dates, y));
        const OffsetTimeline timeline = ruleTimeline(slot, y);
        const std::int64_t from = std::max(startOfYearGmt(y), real.from);
        const std::int64_t to = std::min(startOfYearGmt(y + 1), real.to);
        // The new year's timeline taking over is a change too when it starts elsewhere.
        const int atFrom = secondsOfOffset(offsetAt(timeline, from));
        if (y == year) {
            law.offsetAtStart = atFrom;
        } else if (atFrom != offset) {
            law.transitions.push_back({from, offset, atFrom});
        }
        offset = atFrom;
        for (const OffsetChange& change : timeline.changes) {
            if (change.at > from && change.at < to) {
                const int after = secondsOfOffset(change.offset);
                law.transitions.push_back({change.at, offset, after});
                offset = after;
            }
        }
    }
    return law;
}

bool engineKeeps(const Candidate& c, const ZoneLaw& real, int year) {
    const ZoneLaw engine = engineLaw(c, real, year);
    return engine.offsetAtStart == real.offsetAtStart && engine.transitions == real.transitions;
}

// How long the two laws show different offsets over the real one's stretch: both walked in
// step, each change once.
std::int64_t secondsApart(const ZoneLaw& engine, const ZoneLaw& real) {
    const std::vector<ZoneTransition>& e = engine.transitions;
    const std::vector<ZoneTransition>& r = real.transitions;
    std::size_t i = 0;
    std::size_t j = 0;
    int engineOffset = engine.offsetAtStart;
    int realOffset = real.offsetAtStart;
    const auto settle = [&](std::int64_t t) {
        for (; i < e.size() && e[i].at <= t; ++i) {
            engineOffset = e[i].after;
        }
        for (; j < r.size() && r[j].at <= t; ++j) {
            realOffset = r[j].after;
        }
    };
    std::int64_t t = real.from;
    settle(t);
    std::int64_t apart = 0;
    while (t < real.to) {
        std::int64_t next = real.to;
        if (i < e.size()) {
            next = std::min(next, e[i].at);
        }
        if (j < r.size()) {
            next = std::min(next, r[j].at);
        }
        if (engineOffset != realOffset) {
            apart += next - t;
        }
        t = next;
        settle(t);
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
    const std::vector<RuleDates> years = datesOfYears(law, year);
    std::optional<Candidate> close; // the first within the tolerance at every change
    std::optional<Candidate> nearest;
    std::int64_t nearestApart = std::numeric_limits<std::int64_t>::max();
    const auto margin = static_cast<std::int64_t>(law.transitions.size()) * kSwitchTolerance;
    for (const Candidate& c : candidatesFor(law, ukFirst)) {
        const std::optional<ZoneLaw> changes = ruleLaw(c, law, years);
        if (!changes) {
            continue;
        }
        // The quick model finds the candidates; the engine's own timelines decide.
        if (sameChanges(*changes, law, 0) && engineKeeps(c, law, year)) {
            return fitOf(c, true);
        }
        if (close) {
            continue;
        }
        if (sameChanges(*changes, law, kSwitchTolerance)) {
            close = c;
            continue;
        }
        // Being nearer by no more than the tolerance at each change does not count, so that
        // a rule's own hour does not put a rule further down the order first.
        const std::int64_t apart = secondsApart(*changes, law);
        if (!nearest || apart + margin < nearestApart) {
            nearestApart = apart;
            nearest = c;
        }
    }
    // There is always the rule-0 candidate of the offset at the start.
    return fitOf(
        close.value_or(nearest.value_or(Candidate{kDstNone, law.offsetAtStart, law.offsetAtStart})),
        false);
}

} // namespace orvant
