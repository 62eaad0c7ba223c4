/*
 * Finds the earliest alarm still to ring, keeps a wake-up at least 30 seconds ahead, and writes a
 * moment as text in two fixed layouts, each function working from its arguments alone.
 */
#include "alarms/alarm_wake.h"

#include <algorithm>
#include <cstdio>

namespace orvant {

std::optional<SerialDate> nextAlarmMoment(const AlarmState& a) {
    std::optional<SerialDate> next;
    // Slot 0 holds no alarm: a table of size 5 gives at most 4, whatever alarmCount says, and a
    // negative count gives none.
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(a.alarmCount, 0)),
                              a.table.empty() ? 0 : a.table.size() - 1);
    // Smallest rather than first, so that a file put out of order by hand still wakes in time.
    for (std::size_t i = 1; i <= count; ++i) {
        const AlarmRecord& r = a.table[i];
        if (r.alarmTime > 0 && r.gmtTime != 0 && (!next || r.gmtTime < *next)) {
            next = r.gmtTime;
        }
    }
    return next;
}

SerialDate wakeMoment(SerialDate alarmGmt, SerialDate gmtNow) {
    // An alarm due in 10 seconds yields now plus 30; one due in 5 minutes keeps its time.
    return std::max(alarmGmt, gmtNow + 30 * kSecond);
}

std::string utcCalendarText(SerialDate gmt) {
    const CivilDateTime t = splitSerial(gmt);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string utcStamp(SerialDate gmt) {
    const CivilDateTime t = splitSerial(gmt);
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

} // namespace orvant
