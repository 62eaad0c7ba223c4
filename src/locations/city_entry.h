#pragma once
// The entry under edit in the city list editor: the ranges of its controls, the rule options,
// the week-rule code built from four bars, and the record and confirmation text that the Add,
// Change and Delete commands make of the controls' values.

#include "core/rule_dates.h"
#include "locations/city_list.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvant {

// Real zones run from -12 to +14 hours.
inline constexpr int kHourLow = -14;
inline constexpr int kHourHigh = 14;
inline constexpr int kMinuteLow = -59;
inline constexpr int kMinuteHigh = 59;
inline constexpr int kWeekMonthCount = 5; // Feb., March, April, Sept., Oct.
inline constexpr int kRuleOptionCount = 6;
inline constexpr int kWeekRuleOption = 5;

// The summer hour that goes with a standard hour: one more, at most kHourHigh.
int summerHourAfter(int hour);

// The option that shows a rule: 0..4 for the rules themselves, 5 for any week rule; a negative
// rule (never written by the editor) shows as no summer time.
int ruleOptionOf(int dstRule);

struct WeekRuleParts {
    int startMonth = 0; // 0..4
    int startWeek = 1;  // 1..4 n-th Sunday, 5 last Sunday
    int endMonth = 0;
    int endWeek = 1;
    friend bool operator==(const WeekRuleParts&, const WeekRuleParts&) = default;
};

WeekRuleParts decodeWeekRule(int code);
int encodeWeekRule(const WeekRuleParts& parts);

// The month index and week of a week-rule part that stands for `day` in the year of `dates`,
// the last Sunday preferred; none when no part does (November, say).
struct WeekPart {
    int month = 0;
    int week = 1;
    friend bool operator==(const WeekPart&, const WeekPart&) = default;
};
std::optional<WeekPart> weekPartFor(const RuleDates& dates, SerialDate day);

// The controls' values that make an entry.
struct EditorValues {
    std::string name; // the text of the location box
    int hours = 0;    // the time difference bars
    int minutes = 0;
    int option = 0; // the selected rule option
    WeekRuleParts week;
    int startMonth = 0; // the summer date bars
    int startDay = 1;
    int endMonth = 0;
    int endDay = 1;
    int summerHours = 0; // the summer offset bars
    int summerMinutes = 0;
};

enum class EntryProblem { None, InvalidMonth, InvalidDate };

struct EntryUnderEdit {
    CityRecord record;
    EntryProblem problem = EntryProblem::None; // special dates that are no days
};

std::string trimSpaces(std::string_view text);

// The record the values stand for; special dates are days of `year`.
EntryUnderEdit entryUnderEdit(const EditorValues& values, int year);

} // namespace orvant
