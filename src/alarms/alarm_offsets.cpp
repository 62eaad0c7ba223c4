#include "alarms/alarm_offsets.h"

namespace orvant {

namespace {

// Special dates keep their day and month and take the year asked for.
SerialDate sameDayInYear(SerialDate date, int year) {
    const CivilDateTime d = splitSerial(date);
    return makeDate(year, d.month, d.day);
}

} // namespace

double offsetAtMoment(const OffsetSource& s, SerialDate t, RuleDates& dates, double previous) {
    if (s.dstRule == kDstNone) {
        dates.yearRuleStart = 0;
        dates.yearRuleEnd = 0;
        return s.standardOffset;
    }
    const int year = yearOf(t);
    if (s.dstRule == kDstSpecialDates) {
        dates.yearRuleStart = sameDayInYear(s.dstStart, year);
        dates.yearRuleEnd = sameDayInYear(s.dstEnd, year);
    } else {
        ruleDatesForYear(dates, year, s.dstRule);
    }
    const SwitchHours hours = switchHours(s.dstRule, s.standardOffset, s.summerOffset);
    const SerialDate start = dates.yearRuleStart + hours.start * kHour;
    const SerialDate end = dates.yearRuleEnd + hours.end * kHour;
    if (dates.yearRuleStart < dates.yearRuleEnd) {
        return start <= t && t < end ? s.summerOffset : s.standardOffset;
    }
    if (dates.yearRuleStart > dates.yearRuleEnd) {
        return t >= start || t < end ? s.summerOffset : s.standardOffset;
    }
    return previous;
}

SerialDate alarmTimeFromControls(int day, int month, int year, int hour, int minute) {
    return makeDateTime(year, month, day, hour, minute, 0);
}

} // namespace orvant
