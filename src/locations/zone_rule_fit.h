#pragma once
// The summer-time rule that expresses a zone's law: the rule whose days and offsets give the
// zone's own changes this year and the next, else the nearest one, marked approximate.

#include "core/zone_law.h"

#include <cstdint>

namespace orvant {

struct RuleFit {
    double standardOffset = 0; // hours
    double summerOffset = 0;   // hours; the standard offset for rule 0
    std::int16_t dstRule = 0;  // 0, 1, 2, 4 or a week rule code
    bool exact = true;
    friend bool operator==(const RuleFit&, const RuleFit&) = default;
};

// A rule switches at its own hours (switchHours), while a zone may change at another hour of
// the same night (midnight in some places). A change counts as reproduced when it has the same
// offsets before and after and lies within this many seconds of the zone's own.
inline constexpr std::int64_t kSwitchTolerance = 3 * 3600;

// 1 January of `year`, 00:00 GMT, in seconds since 1970.
std::int64_t startOfYearGmt(int year);

// The rule for `law`, which covers 1 January of `year` to 1 January of `year` + 2 (GMT). When
// several rules reproduce it the European, US and UK ones come first (the UK one before the
// European one when `ukFirst`), then week rules, last Sundays before numbered ones. Week rules
// starting in February are left out: the yearly pass does not move their days.
RuleFit fitZoneRule(const ZoneLaw& law, int year, bool ukFirst);

} // namespace orvant
