#include "alarms/snooze.h"

#include "alarms/alarm_offsets.h"

namespace orvant {

AlarmRecord snoozedAlarm(const AlarmRecord& rung, SerialDate locationNow, int minutes) {
    AlarmRecord later = rung;
    const CivilDateTime t = splitSerial(locationNow + minutes * 60 * kSecond + 30 * kSecond);
    later.alarmTime = makeDateTime(t.year, t.month, t.day, t.hour, t.minute, 0);
    RuleDates dates;
    const OffsetSource source{rung.dstRule, rung.dstStart, rung.dstEnd, rung.standardOffset,
                              rung.summerOffset};
    offsetAtMoment(source, later.alarmTime, dates, rung.alarmOffset);
    later.dstStart = dates.yearRuleStart;
    later.dstEnd = dates.yearRuleEnd;
    const WallMoment moment =
        placeWallTime(locationTimeline(source, {}, later.alarmTime, {}), later.alarmTime);
    later.alarmOffset = moment.offset;
    later.gmtTime = moment.gmt;
    return later;
}

} // namespace orvant
