/*
 * Works out when a repeating alarm rings again. The steps from one ring to the next are taken on
 * the location's clock, so the time of day stays the same when the offset changes; only
 * nextRepeatAlarm then places the result in GMT. repeatFor fills a repeat from a chosen time,
 * firstRepeatWallTime moves that time to a day the repeat rings on, and nextRepeatWallTime goes on
 * from there. A returned time equal to the one passed in means, for nextRepeatWallTime, that there
 * is no next.
 */
#include "alarms/alarm_repeat.h"

#include "alarms/alarm_offsets.h"
#include "core/rule_dates.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace orvant {

namespace {

using namespace std::chrono;

// Bit 0 Monday .. bit 6 Sunday.
int weekdayBit(SerialDate wall) {
    // Wednesday is ISO day 3 and gives 1 << 2, which is 4.
    const unsigned isoDay = weekday(daysFromSerial(wall)).iso_encoding(); // 1 = Monday
    return 1 << (isoDay - 1);
}

SerialDate timeOfDay(SerialDate wall) {
    // The whole part of a serial time is the day and the fraction the time: 45000.75 gives 0.75,
    // or 18:00.
    return wall - std::floor(wall);
}

SerialDate onDay(const year_month_day& day, SerialDate wall) {
    return serialFromDays(sys_days(day)) + timeOfDay(wall);
}

// `day` of the month, or its last day when the month is shorter.
year_month_day dayOrLast(year y, month m, int day) {
    const year_month_day_last last(y, month_day_last(m));
    // Day 31 gives 30 in April and 28 or 29 in February.
    return {y, m, std::min(std::chrono::day(static_cast<unsigned>(day)), last.day())};
}

int ringDays(const AlarmRepeat& r) {
    switch (r.kind) {
    case RepeatKind::Daily:
        return kAllWeekdays;
    case RepeatKind::Weekdays:
        return kMondayToFriday;
    case RepeatKind::ChosenDays:
        return r.weekdays & kAllWeekdays;
    default:
        return 0;
    }
}

} // namespace

AlarmRepeat repeatFor(RepeatKind kind, SerialDate wall, int weekdays) {
    const year_month_day d(daysFromSerial(wall));
    AlarmRepeat r;
    r.kind = kind;
    // Day and month are filled for every kind, since the options file refuses a day or month of 0
    // even where the repeat does not use it.
    r.day = static_cast<int>(static_cast<unsigned>(d.day()));
    r.month = static_cast<int>(static_cast<unsigned>(d.month()));
    // The daily and Monday-to-Friday kinds store no days, as ringDays supplies theirs.
    r.weekdays = kind == RepeatKind::ChosenDays ? weekdays & kAllWeekdays
                 : kind == RepeatKind::Weekly   ? weekdayBit(wall)
                                                : 0;
    return r;
}

bool repeatRingsOn(const AlarmRepeat& r, SerialDate wall) {
    const year_month_day d(daysFromSerial(wall));
    switch (r.kind) {
    case RepeatKind::None:
        return true;
    case RepeatKind::Daily:
    case RepeatKind::Weekdays:
    case RepeatKind::ChosenDays:
        return (ringDays(r) & weekdayBit(wall)) != 0;
    case RepeatKind::Weekly:
        return (r.weekdays & weekdayBit(wall)) != 0;
    case RepeatKind::MonthlySameDay:
        // A repeat on day 31 rings on 30 April, because the shortened day is compared.
        return dayOrLast(d.year(), d.month(), r.day) == d;
    case RepeatKind::MonthlyLastDay:
        return year_month_day(year_month_day_last(d.year(), month_day_last(d.month()))) == d;
    case RepeatKind::Yearly:
        // A repeat set for 29 February rings on the 28th in common years.
        return d.month() == month(static_cast<unsigned>(r.month)) &&
               dayOrLast(d.year(), d.month(), r.day) == d;
    }
    return true;
}

SerialDate nextRepeatWallTime(const AlarmRepeat& r, SerialDate wall) {
    const year_month_day d(daysFromSerial(wall));
    switch (r.kind) {
    case RepeatKind::None:
        return wall;
    case RepeatKind::Daily:
    case RepeatKind::Weekdays:
    case RepeatKind::ChosenDays:
    case RepeatKind::Weekly: {
        // A repeat without a day to ring on has no next time.
        const int days = r.kind == RepeatKind::Weekly ? r.weekdays & kAllWeekdays : ringDays(r);
        // Without this the search below would never end.
        if (days == 0) {
            return wall;
        }
        SerialDate next = wall + 1;
        // At least one of the seven bits is set, so this ends within a week: from a Friday, Monday
        // to Friday passes over Saturday and Sunday and stops at Monday.
        while ((days & weekdayBit(next)) == 0) {
            next += 1;
        }
        return next;
    }
    case RepeatKind::MonthlySameDay:
    case RepeatKind::MonthlyLastDay: {
        // Steps by year and month alone, so December carries into January and no invalid day
        // arises. The day comes from the repeat and not from the last ring: day 31 goes from 31
        // January to 28 February and back to 31 March.
        const year_month first = year_month(d.year(), d.month()) + months(1);
        const int day = r.kind == RepeatKind::MonthlyLastDay ? 31 : r.day;
        return onDay(dayOrLast(first.year(), first.month(), day), wall);
    }
    case RepeatKind::Yearly:
        return onDay(dayOrLast(d.year() + years(1), month(static_cast<unsigned>(r.month)), r.day),
                     wall);
    }
    return wall;
}

SerialDate firstRepeatWallTime(const AlarmRepeat& r, SerialDate wall) {
    if (repeatRingsOn(r, wall)) {
        return wall;
    }
    if (r.kind == RepeatKind::MonthlySameDay || r.kind == RepeatKind::MonthlyLastDay ||
        r.kind == RepeatKind::Yearly) {
        // This month's day when it is still to come, else the next.
        const year_month_day d(daysFromSerial(wall));
        const year_month_day here =
            r.kind == RepeatKind::MonthlyLastDay ? dayOrLast(d.year(), d.month(), 31)
            : r.kind == RepeatKind::Yearly
                ? dayOrLast(d.year(), month(static_cast<unsigned>(r.month)), r.day)
                : dayOrLast(d.year(), d.month(), r.day);
        // Day 20 asked for on the 5th gives the 20th of this month; asked for on the 25th it falls
        // through to next month. Equal days have already returned above.
        if (here > d) {
            return onDay(here, wall);
        }
    }
    return nextRepeatWallTime(r, wall);
}

std::optional<AlarmRecord> nextRepeatAlarm(const AlarmRecord& rung, const AlarmRepeat& repeat,
                                           const WallTimeline& location, SerialDate utcNow) {
    if (repeat.kind == RepeatKind::None) {
        return std::nullopt;
    }
    constexpr SerialDate kDueAhead = 5 * kSecond; // as the watch looks ahead
    SerialDate wall = rung.alarmTime;
    for (;;) {
        // Counted from the alarm's own time rather than from now, which keeps its time of day and
        // passes over all rings missed meanwhile.
        const SerialDate next = nextRepeatWallTime(repeat, wall);
        // Ends the search when the repeat has no later time or the calendar runs out.
        if (!(next > wall) || !(next < kEndOfRealDates - 1)) {
            return std::nullopt;
        }
        wall = next;
        if (wall < utcNow - 1) {
            continue; // past whatever the offset (they lie within 14 hours of GMT)
        }
        const WallMoment moment = placeWallTime(location(wall), wall);
        // A ring within the next five seconds already counts as due, so the search goes on to the
        // one after it.
        if (moment.gmt > utcNow + kDueAhead) {
            AlarmRecord later = rung;
            later.alarmTime = wall;
            later.alarmOffset = moment.offset;
            later.gmtTime = moment.gmt;
            RuleDates dates;
            // Called for the summer-time window of the new year, which it leaves in dates; its
            // result is not used, as the offset comes from the placed moment.
            offsetAtMoment(
                {rung.dstRule, rung.dstStart, rung.dstEnd, rung.standardOffset, rung.summerOffset},
                wall, dates, rung.alarmOffset);
            later.dstStart = dates.yearRuleStart;
            later.dstEnd = dates.yearRuleEnd;
            return later;
        }
    }
}

} // namespace orvant
