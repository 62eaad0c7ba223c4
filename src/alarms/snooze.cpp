#include "alarms/snooze.h"

#include "alarms/alarm_offsets.h"

namespace orvant {

AlarmRecord snoozedAlarm(const AlarmRecord& rung, SerialDate locationNow, int minutes) {
    AlarmRecord later = rung;
    const CivilDateTime t = splitSerial(locationNow + minutes * 60 * kSecond + 30 * kSecond);
    later.alarmTime = makeDateTime(t.year, t.month, t.day, t.hour, t.minute, 0);
    RuleDates dates;
    later.alarmOffset = offsetAtMoment(
        {rung.dstRule, rung.dstStart, rung.dstEnd, rung.standardOffset, rung.summerOffset},
        later.alarmTime, dates, rung.alarmOffset);
    later.dstStart = dates.yearRuleStart;
    later.dstEnd = dates.yearRuleEnd;
    later.gmtTime = later.alarmTime - later.alarmOffset / 24;
    return later;
}

} // namespace orvant
