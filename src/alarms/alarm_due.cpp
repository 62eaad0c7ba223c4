/*
 * Decides whether an alarm is due and formats alarm times for windows and lists; a serial date
 * counts days, so offsets in hours are divided by 24 before they are added.
 */
#include "alarms/alarm_due.h"

#include "core/date_pattern.h"

namespace orvant {

namespace {

constexpr double kDueLead = 5 * kSecond;

} // namespace

// With an alarm offset of 9 and a local one of 1, 8/24 of a day is added: 18:00 becomes 02:00 on
// the next day.
SerialDate locationTimeNow(SerialDate now, double alarmOffset, double localOffset) {
    return now + (alarmOffset - localOffset) / 24;
}

bool isAlarmDue(const PendingAlarm& alarm, SerialDate utcNow) {
    // An alarm time of zero or less never counts as due, whatever its GMT moment.
    return alarm.alarmTime > 0 && utcNow + kDueLead > alarm.gmtTime;
}

std::string alarmWindowText(SerialDate time, const std::string& locationName,
                            const DateNames& names) {
    return formatSerial(time, " dd mmm yy   hh:mm  ", names) + locationName;
}

std::string alarmListText(SerialDate time, const std::string& locationName,
                          const DateNames& names) {
    return formatSerial(time, "dd mmm yy  hh:mm ", names) + locationName;
}

std::string alarmListLocalText(SerialDate gmtTime, double localOffsetAtAlarm,
                               const std::string& localName, const DateNames& names) {
    return " = " + formatSerial(gmtTime + localOffsetAtAlarm / 24, "dd mmm yy  hh:mm ", names) +
           localName;
}

// Pages count from 0, so page 0 gives 1 to 10.
std::string alarmPageRangeText(int page) {
    return std::to_string(10 * page + 1) + "  -  " + std::to_string(10 * page + 10);
}

std::string alarmLineTime(SerialDate time, const DateNames& names) {
    return formatSerial(time, "ddd dd mmm yy  hh:mm", names);
}

std::string localAlarmPreviewText(SerialDate localTime, const DateNames& names) {
    return formatSerial(localTime, "  dd mmm yy  hh:mm ", names);
}

} // namespace orvant
