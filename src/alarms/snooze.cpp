#include "alarms/snooze.h"

#include "alarms/alarm_offsets.h"

namespace orvant {

AlarmRecord snoozedAlarm(const AlarmRecord& rung, const OffsetTimeline& location, SerialDate utcNow,
                         int minutes) {
    AlarmRecord later = rung;
    // Counted in GMT: a wall time placed again would fall on the first of an hour shown twice,
    // which may be over already.
    const std::int64_t at = (unixSecondsOf(utcNow) + minutes * 60 + 30) / 60 * 60;
    const double offset = offsetAt(location, at);
    const CivilDateTime t = splitSerial(serialOfUnixSeconds(at) + offset * kHour + 30 * kSecond);
    later.alarmTime = makeDateTime(t.year, t.month, t.day, t.hour, t.minute, 0);
    later.alarmOffset = offset;
    later.gmtTime = later.alarmTime - offset * kHour;
    RuleDates dates;
    offsetAtMoment(
        {rung.dstRule, rung.dstStart, rung.dstEnd, rung.standardOffset, rung.summerOffset},
        later.alarmTime, dates, rung.alarmOffset);
    later.dstStart = dates.yearRuleStart;
    later.dstEnd = dates.yearRuleEnd;
    return later;
}

} // namespace orvant
