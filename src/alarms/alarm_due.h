#pragma once
// When an alarm falls due, and the texts in which alarms are shown.

#include "core/date_pattern.h"
#include "program/alarm_record.h"

#include <string>

namespace orvant {

// The present time on the clock of a location whose offset is `alarmOffset`.
SerialDate locationTimeNow(SerialDate now, double alarmOffset, double localOffset);
// Due from the first moment at which GMT, five seconds ahead, is past the alarm's GMT moment: a
// pass in the first second of 07:30 fires an alarm for 07:30. The computer's zone plays no part.
bool isAlarmDue(const PendingAlarm& alarm, SerialDate utcNow);

// The texts below write months and weekdays in `names`, the ones the dates are shown with.

// " dd mmm yy   hh:mm  " and the location's name: the alarm window's two times.
std::string alarmWindowText(SerialDate time, const std::string& locationName,
                            const DateNames& names);
// "dd mmm yy  hh:mm " and the location's name: a row of the alarm list.
std::string alarmListText(SerialDate time, const std::string& locationName, const DateNames& names);
// " = ", the alarm's moment in local time and the local zone's name: a row's local view.
std::string alarmListLocalText(SerialDate gmtTime, double localOffsetAtAlarm,
                               const std::string& localName, const DateNames& names);
// The first and last position of a page of the list: "11  -  20".
std::string alarmPageRangeText(int page);
// "ddd dd mmm yy  hh:mm": a time on a line of the list of every alarm.
std::string alarmLineTime(SerialDate time, const DateNames& names);
// The alarm setup's preview of the alarm in local time.
std::string localAlarmPreviewText(SerialDate localTime, const DateNames& names);

} // namespace orvant
