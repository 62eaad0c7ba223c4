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

// A candidate's two changes in one year of the law, on its days at its switch hours, in time
// order: summer time's start first, or its end when summer time lasts over the new year.
struct YearChanges {
    ZoneTransition first;
    ZoneTransition second;
    bool acrossNewYear = false;
};

// A candidate's switch hours in seconds of its days, worked out once for all its years.
struct SwitchSeconds {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

SwitchSeconds switchSecondsOf(const Candidate& c) {
    const SwitchHours hours = switchHours(c.rule, c.standard / 3600.0, c.summer / 3600.0);
    return {secondsOfHours(hours.start), secondsOfHours(hours.end)};
}

YearChanges yearChanges(const Candidate& c, const SwitchSeconds& hours, const RuleDays& days) {
    const ZoneTransition on{days.startSecond + hours.start - c.standard, c.standard, c.summer};
    const ZoneTransition off{days.endSecond + hours.end - c.summer, c.summer, c.standard};
    const bool acrossNewYear = days.start > days.end;
    return {acrossNewYear ? off : on, acrossNewYear ? on : off, acrossNewYear};
}

// The changes a candidate makes over the law's years (`days`, the rule's days of each year): a
// quick model of the engine for the search; none when the rule has no window in some year
// (start and end on the same day).
std::optional<ZoneLaw> ruleLaw(const Candidate& c, const ZoneLaw& real,
                               const std::vector<RuleDays>& days) {
    ZoneLaw law{real.from, real.to, c.standard, {}};
    if (c.rule == kDstNone) {
        return law;
    }
    const SwitchSeconds hours = switchSecondsOf(c);
    law.transitions.reserve(days.size() * 2);
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].start == days[i].end) {
            return std::nullopt;
        }
        const YearChanges year = yearChanges(c, hours, days[i]);
        if (i == 0 && year.acrossNewYear) {
            law.offsetAtStart = c.summer;
        }
        law.transitions.push_back(year.first);
        law.transitions.push_back(year.second);
    }
    return law;
}

enum class Match { None, Close, Same };

bool within(const ZoneTransition& e, const ZoneTransition& r, std::int64_t tolerance) {
    return e.before == r.before && e.after == r.after && std::llabs(e.at - r.at) <= tolerance;
}

// Whether ruleLaw of the candidate has the law's offsets with each change within the tolerance
// of the law's (Close), or at its very second (Same). Walks the years only until a change
// differs: most candidates differ in the first year, and none is made in full.
Match matchOf(const Candidate& c, const ZoneLaw& real, const std::vector<RuleDays>& days) {
    if (c.rule == kDstNone) {
        return c.standard == real.offsetAtStart && real.transitions.empty() ? Match::Same
                                                                            : Match::None;
    }
    if (real.transitions.size() != days.size() * 2) {
        return Match::None;
    }
    const SwitchSeconds hours = switchSecondsOf(c);
    bool same = true;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].start == days[i].end) {
            return Match::None;
        }
        const YearChanges year = yearChanges(c, hours, days[i]);
        if (i == 0 && (year.acrossNewYear ? c.summer : c.standard) != real.offsetAtStart) {
            return Match::None;
        }
        const ZoneTransition& first = real.transitions[2 * i];
        const ZoneTransition& second = real.transitions[2 * i + 1];
        if (!within(year.first, first, kSwitchTolerance) ||
            !within(year.second, second, kSwitchTolerance)) {
            return Match::None;
        }
        same = same && year.first.at == first.at && year.second.at == second.at;
    }
    return same ? Match::Same : Match::Close;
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

// How long the two laws show different offsets over the real one's stretch: both walked in
// step, each change once. The walk stops once `enough` is reached (the sum only grows): the
// result is then `enough` or more.
std::int64_t secondsApart(const ZoneLaw& engine, const ZoneLaw& real, std::int64_t enough) {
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
    while (t < real.to && apart < enough) {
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

// The week rules' codes in the order of preference: start parts from March, end parts from
// February, never the same part for both.
const std::vector<int>& weekRuleCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> startParts;
        std::vector<int> endParts;
        for (int month = 0; month < 5; ++month) {
            if (month > 0) {
                addWeekParts(startParts, month);
            }
            addWeekParts(endParts, month);
        }
        std::vector<int> all;
        for (int start : startParts) {
            for (int end : endParts) {
                if (start != end) {
                    all.push_back(start * 100 + end);
                }
            }
        }
        return all;
    }();
    return codes;
}

// Every candidate in the order of preference.
std::vector<Candidate> candidatesFor(const ZoneLaw& law, bool ukFirst) {
    std::set<int> offsets{law.offsetAtStart};
    for (const ZoneTransition& change : law.transitions) {
        offsets.insert(change.after);
    }
    const std::vector<int>& weekRules = weekRuleCodes();
    std::vector<Candidate> candidates;
    candidates.reserve(offsets.size() +
                       offsets.size() * (offsets.size() - 1) / 2 * (3 + weekRules.size()));
    for (int offset : offsets) {
        candidates.push_back({kDstNone, offset, offset});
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
            for (int rule : weekRules) {
                candidates.push_back({rule, *low, *high});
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

void ZoneRuleFitter::startStretch(const ZoneLaw& law, int year) {
    if (stretchKnown_ && year_ == year && from_ == law.from && to_ == law.to) {
        return;
    }
    stretchKnown_ = true;
    year_ = year;
    from_ = law.from;
    to_ = law.to;
    years_.clear();
    for (int y = year; startOfYearGmt(y) < law.to; ++y) {
        computeRuleDates(years_.emplace_back(), y);
    }
    days_.clear();
    engine_.clear();
}

const std::vector<RuleDays>& ZoneRuleFitter::daysOf(int rule) {
    static const std::vector<RuleDays> none; // rule 0 has no days
    if (rule == kDstNone) {
        return none;
    }
    const auto [known, added] = days_.try_emplace(rule);
    if (added) {
        known->second.reserve(years_.size());
        for (RuleDates dates : years_) {
            yearRuleDates(dates, rule);
            known->second.push_back({dates.yearRuleStart, dates.yearRuleEnd,
                                     secondsOfDay(dates.yearRuleStart),
                                     secondsOfDay(dates.yearRuleEnd)});
        }
    }
    return known->second;
}

bool ZoneRuleFitter::engineKeeps(int rule, int standard, int summer, const ZoneLaw& law) {
    const auto [known, added] = engine_.try_emplace({rule, standard, summer});
    if (added) {
        known->second = engineLaw(Candidate{rule, standard, summer}, law, year_);
    }
    const ZoneLaw& engine = known->second;
    return engine.offsetAtStart == law.offsetAtStart && engine.transitions == law.transitions;
}

RuleFit ZoneRuleFitter::fit(const ZoneLaw& law, int year, bool ukFirst) {
    startStretch(law, year);
    const std::vector<Candidate> candidates = candidatesFor(law, ukFirst);
    std::optional<Candidate> close; // the first within the tolerance at every change
    for (const Candidate& c : candidates) {
        const Match match = matchOf(c, law, daysOf(c.rule));
        if (match == Match::None) {
            continue;
        }
        // The quick model finds the candidates; the engine's own timelines decide.
        if (match == Match::Same && engineKeeps(c.rule, c.standard, c.summer, law)) {
            return fitOf(c, true);
        }
        if (!close) {
            close = c;
        }
    }
    if (close) {
        return fitOf(*close, false);
    }
    // None is close: the one that differs from the law the shortest time. Being nearer by no
    // more than the tolerance at each change does not count, so that a rule's own hour does
    // not put a rule further down the order first.
    std::optional<Candidate> nearest;
    std::int64_t nearestApart = std::numeric_limits<std::int64_t>::max();
    const auto margin = static_cast<std::int64_t>(law.transitions.size()) * kSwitchTolerance;
    for (const Candidate& c : candidates) {
        const std::optional<ZoneLaw> changes = ruleLaw(c, law, daysOf(c.rule));
        if (!changes) {
            continue;
        }
        // A candidate that cannot come nearer than the nearest so far need not be walked whole.
        const std::int64_t apart = secondsApart(*changes, law,
                                                nearest ? nearestApart - margin
                                                        : std::numeric_limits<std::int64_t>::max());
        if (!nearest || apart + margin < nearestApart) {
            nearestApart = apart;
            nearest = c;
        }
    }
    // There is always the rule-0 candidate of the offset at the start.
    return fitOf(nearest.value_or(Candidate{kDstNone, law.offsetAtStart, law.offsetAtStart}),
                 false);
}

RuleFit fitZoneRule(const ZoneLaw& law, int year, bool ukFirst) {
    return ZoneRuleFitter().fit(law, year, ukFirst);
}

} // namespace orvant
