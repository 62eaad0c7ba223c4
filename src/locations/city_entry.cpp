/*
 * Converts between the values of the editor's controls and the fields of a CityRecord.
 * entryUnderEdit builds the record from the bars and the selected option, checking special dates
 * with isDayOf and packing weekend rules with encodeWeekRule; decodeWeekRule and ruleOptionOf go
 * the other way, from a stored rule to the controls. weekPartFor searches for the weekend part
 * that falls on a given day.
 */
#include "locations/city_entry.h"

#include <algorithm>
#include <chrono>

namespace orvant {

namespace {

// Month and day are tested against 1 before the casts, which would turn a negative into a huge
// unsigned number. ok() then settles the month's length: 29 February passes in 2024 and fails in
// 2023.
bool isDayOf(int year, int month, int day) {
    using namespace std::chrono;
    return month >= 1 && month <= 12 && day >= 1 &&
           year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                          std::chrono::day{unsigned(day)}}
               .ok();
}

} // namespace

int summerHourAfter(int hour) {
    return std::min(hour + 1, kHourHigh);
}

int ruleOptionOf(int dstRule) {
    if (dstRule < 0) {
        return 0;
    }
    return std::min(dstRule, kWeekRuleOption);
}

// One decimal digit per part: 1542 gives start month 1, week 5, end month 4, week 2.
WeekRuleParts decodeWeekRule(int code) {
    return {code / 1000, code / 100 % 10, code % 100 / 10, code % 10};
}

int encodeWeekRule(const WeekRuleParts& p) {
    return weekRuleCode(p.startMonth, p.startWeek, p.endMonth, p.endWeek);
}

std::optional<WeekPart> weekPartFor(const RuleDates& dates, SerialDate day) {
    RuleDates probe = dates;
    for (int month = 0; month < kWeekMonthCount; ++month) {
        for (const int week : {5, 1, 2, 3, 4}) {
            // A start part alone, so weekRuleStart tells the day it stands for.
            probe.weekRuleStart = -1;
            // Month 1 and week 5 give 1500, with 00 as the end part.
            weekRuleDates(probe, (month * 10 + week) * 100);
            if (probe.weekRuleStart == day) {
                return WeekPart{month, week};
            }
        }
    }
    return std::nullopt;
}

std::string trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

EntryUnderEdit entryUnderEdit(const EditorValues& v, int year) {
    EntryUnderEdit e;
    CityRecord& r = e.record;
    r.name = trimSpaces(v.name);
    // Hours and minutes each carry their own sign: -3 and -30 give -3.5.
    r.standardOffset = v.hours + v.minutes / 60.0;
    const double barSummerOffset = v.summerHours + v.summerMinutes / 60.0;
    switch (v.option) {
    case kDstNone:
        r.dstRule = kDstNone;
        r.summerOffset = r.standardOffset;
        break;
    case kDstEuropean:
    case kDstUs:
    case kDstUk:
        r.dstRule = static_cast<std::int16_t>(v.option);
        r.dstStart = r.dstEnd = v.option;
        r.summerOffset = r.standardOffset + 1;
        break;
    case kDstSpecialDates:
        r.dstRule = kDstSpecialDates;
        r.summerOffset = barSummerOffset;
        // On either problem dstStart and dstEnd stay 0, so the record is complete only when
        // problem is None.
        if (v.startMonth == 0 || v.endMonth == 0) {
            e.problem = EntryProblem::InvalidMonth;
        } else if (!isDayOf(year, v.startMonth, v.startDay) ||
                   !isDayOf(year, v.endMonth, v.endDay)) {
            e.problem = EntryProblem::InvalidDate;
        } else {
            r.dstStart = makeDate(year, v.startMonth, v.startDay);
            r.dstEnd = makeDate(year, v.endMonth, v.endDay);
        }
        break;
    default:
        r.dstRule = static_cast<std::int16_t>(encodeWeekRule(v.week));
        r.dstStart = r.dstEnd = r.dstRule;
        r.summerOffset = barSummerOffset;
        break;
    }
    return e;
}

} // namespace orvant
