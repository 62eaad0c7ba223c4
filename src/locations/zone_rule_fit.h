#pragma once
// The summer-time rule that expresses a zone's law: the rule under which the engine gives the
// zone's own offsets at the zone's own instants over the years ahead, else the nearest one,
// marked approximate.

#include "core/rule_dates.h"
#include "core/zone_law.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace orvant {

struct RuleFit {
    double standardOffset = 0; // hours
    double summerOffset = 0;   // hours; the standard offset for rule 0
    std::int16_t dstRule = 0;  // 0, 1, 2, 4 or a week rule code
    bool exact = true;
    friend bool operator==(const RuleFit&, const RuleFit&) = default;
};

// A zone's rule is fitted to its law over the year of the fit and the years after it, this many
// in all: a rule that matches only the first two would mark a zone exact that the engine gets
// wrong a few years on.
inline constexpr int kFitYears = 10;

// 1 January of `year`, 00:00 GMT, in seconds since 1970.
std::int64_t startOfYearGmt(int year);

// The rule for `law`, which covers whole years of GMT from 1 January of `year` on (kFitYears of
// them for a zone of the database). Exact only when the engine's timeline of a location under
// the rule (ruleTimeline, each year of UTC by its own) has the law's offsets and changes at the
// law's very seconds. When several rules are exact the European, US and UK ones come first (the
// UK one before the European one when `ukFirst`), then week rules, last Sundays before numbered
// ones. With none exact, the first in that order whose changes have the law's offsets within
// three hours of the law's own instants, else the one that differs from the law the shortest
// time (by more than three hours a change than any before it), marked approximate. Week rules
// starting in February are left out: the yearly pass does not move their days.
RuleFit fitZoneRule(const ZoneLaw& law, int year, bool ukFirst);

// A rule's start and end days in one year, also as seconds since 1970 of their 00:00 GMT.
struct RuleDays {
    SerialDate start = 0;
    SerialDate end = 0;
    std::int64_t startSecond = 0;
    std::int64_t endSecond = 0;
};

// fitZoneRule for many zones: what does not depend on the zone (each year's reference dates,
// each rule's days, the engine's own timeline of a rule and its offsets) is worked out once for
// all the laws of the same stretch and year, and again when they change.
class ZoneRuleFitter {
public:
    RuleFit fit(const ZoneLaw& law, int year, bool ukFirst);

private:
    void startStretch(const ZoneLaw& law, int year);
    const std::vector<RuleDays>& daysOf(int rule);
    bool engineKeeps(int rule, int standard, int summer, const ZoneLaw& law);

    bool stretchKnown_ = false;
    int year_ = 0;
    std::int64_t from_ = 0;
    std::int64_t to_ = 0;
    std::vector<RuleDates> years_;
    std::map<int, std::vector<RuleDays>> days_;    // by rule
    std::map<std::array<int, 3>, ZoneLaw> engine_; // by rule, standard, summer
};

} // namespace orvant
