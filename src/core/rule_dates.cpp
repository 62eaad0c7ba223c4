#include "core/rule_dates.h"

#include <optional>

namespace orvant {

namespace {

using namespace std::chrono;

// The year in which the US moved to the second Sunday of March and the first of November.
constexpr int kUsExtendedFrom = 2007;
// From this year on, European summer time ends on the last Sunday of October and the UK
// follows the European dates.
constexpr int kEuropeanOctoberFrom = 1996;

SerialDate sundayOnOrBefore(SerialDate date) {
    return date - (weekdayOf(date) - 1);
}

// The day a start or end part of a week-based code stands for; nullopt for a part the table
// does not know.
std::optional<SerialDate> weekPartDate(const RuleDates& d, int part) {
    if (part >= 1 && part <= 4) {
        return d.firstSundayFeb + 7 * (part - 1);
    }
    if (part >= 11 && part <= 14) {
        return d.firstSundayMar + 7 * (part - 11);
    }
    if (part >= 21 && part <= 24) {
        return d.lastSundayMar + 7 * (part - 20);
    }
    if (part >= 31 && part <= 34) {
        return d.firstSundaySep + 7 * (part - 31);
    }
    if (part >= 41 && part <= 44) {
        return d.lastSundaySep + 7 * (part - 40);
    }
    switch (part) {
    case 5:
        return d.lastSundayFeb;
    case 15:
        return d.lastSundayMar;
    case 25:
        return d.lastSundayApr;
    case 35:
        return d.lastSundaySep;
    case 45:
        return d.lastSundayOct;
    default:
        return std::nullopt;
    }
}

// A whole day moved into `y`, keeping day and month; 29 February of a common year is 1 March.
} // namespace

SerialDate sameDayIn(SerialDate date, int y) {
    const year_month_day ymd{daysFromSerial(date)};
    return makeDate(y, static_cast<int>(static_cast<unsigned>(ymd.month())),
                    static_cast<int>(static_cast<unsigned>(ymd.day())));
}

void computeRuleDates(RuleDates& d, int y) {
    d.firstSundayFeb = sundayOnOrBefore(makeDate(y, 2, 7));
    d.lastSundayFeb = sundayOnOrBefore(serialFromDays(sys_days{year{y} / February / last}));
    d.firstSundayMar = sundayOnOrBefore(makeDate(y, 3, 7));
    d.lastSundayMar = sundayOnOrBefore(makeDate(y, 3, 31));
    d.lastSundayApr = sundayOnOrBefore(makeDate(y, 4, 30));
    d.firstSundaySep = sundayOnOrBefore(makeDate(y, 9, 7));
    d.lastSundaySep = sundayOnOrBefore(makeDate(y, 9, 30));
    d.lastSundayOct = sundayOnOrBefore(makeDate(y, 10, 31));

    d.euroStart = d.lastSundayMar;
    d.euroEnd = y >= kEuropeanOctoberFrom ? d.lastSundayOct : d.lastSundaySep;

    if (y >= kUsExtendedFrom) {
        d.usStart = d.firstSundayMar + 7;
        d.usEnd = d.lastSundayOct + 7;
    } else {
        d.usStart = d.lastSundayMar + 7;
        d.usEnd = d.lastSundayOct;
    }

    d.ukStart = d.lastSundayMar;
    // Before harmonisation the UK ended on the fourth Sunday of October.
    d.ukEnd = y >= kEuropeanOctoberFrom ? d.lastSundayOct : d.lastSundaySep + 28;
}

void weekRuleDates(RuleDates& d, int code) {
    const int startPart = code / 100;
    const int endPart = code - 100 * startPart;
    if (const auto start = weekPartDate(d, startPart)) {
        d.weekRuleStart = *start;
    }
    if (const auto end = weekPartDate(d, endPart)) {
        d.weekRuleEnd = *end;
    }
}

void yearRuleDates(RuleDates& d, int rule) {
    switch (rule) {
    case kDstEuropean:
        d.yearRuleStart = d.euroStart;
        d.yearRuleEnd = d.euroEnd;
        break;
    case kDstUs:
        d.yearRuleStart = d.usStart;
        d.yearRuleEnd = d.usEnd;
        break;
    case kDstUk:
        d.yearRuleStart = d.ukStart;
        d.yearRuleEnd = d.ukEnd;
        break;
    default:
        if (rule > kDstUk) {
            weekRuleDates(d, rule);
            d.yearRuleStart = d.weekRuleStart;
            d.yearRuleEnd = d.weekRuleEnd;
        }
        break;
    }
}

void ruleDatesForYear(RuleDates& d, int y, int rule) {
    computeRuleDates(d, y);
    yearRuleDates(d, rule);
}

SwitchHours switchHours(int rule, double standardOffset, double summerOffset) {
    switch (rule) {
    case kDstEuropean:
    case kDstUk:
        return {1 + standardOffset, 1 + summerOffset};
    case kDstUs:
        return {2, 2};
    default:
        return {};
    }
}

void refreshSlotRuleDates(SlotTable& table, RuleDates& d, SerialDate now) {
    const int y = yearOf(now);
    computeRuleDates(d, y);
    for (LocationSlot& s : table.slot) {
        switch (s.dstRule) {
        case kDstEuropean:
            s.dstStart = d.euroStart;
            s.dstEnd = d.euroEnd;
            s.summerOffset = s.standardOffset + 1;
            break;
        case kDstUs:
            s.dstStart = d.usStart;
            s.dstEnd = d.usEnd;
            s.summerOffset = s.standardOffset + 1;
            break;
        case kDstUk:
            s.dstStart = d.ukStart;
            s.dstEnd = d.ukEnd;
            s.summerOffset = s.standardOffset + 1;
            break;
        case kDstSpecialDates:
            // A date of 0 means "no window" and stays so.
            if (s.dstStart > 0) {
                s.dstStart = sameDayIn(s.dstStart, y);
            }
            if (s.dstEnd > 0) {
                s.dstEnd = sameDayIn(s.dstEnd, y);
            }
            break;
        default:
            // Codes with a February start (up to 1000) keep the window they were given.
            if (s.dstRule > 1000) {
                weekRuleDates(d, s.dstRule);
                s.dstStart = d.weekRuleStart;
                s.dstEnd = d.weekRuleEnd;
            }
            break;
        }
    }
}

} // namespace orvant
