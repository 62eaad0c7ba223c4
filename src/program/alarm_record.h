#pragma once
// One dated alarm, set on the clock of a chosen location, and the copy of its first fields that
// the alarm watch keeps for each of the next six alarms.

#include "core/serial_date.h"

#include <cstdint>
#include <string>

namespace orvant {

struct AlarmRecord {
    SerialDate alarmTime = 0; // on the location's clock; 0 = no alarm here
    std::string locationName;
    SerialDate gmtTime = 0; // alarmTime - alarmOffset / 24; 0 = fired, dropped by compaction
    double alarmOffset = 0; // the location's offset to GMT at alarmTime
    double standardOffset = 0;
    double summerOffset = 0;
    SerialDate dstStart = 0; // the location's summer time in the alarm's year; 0 = none
    SerialDate dstEnd = 0;
    std::int16_t dstRule = 0;
    std::string message; // may hold line breaks
    friend bool operator==(const AlarmRecord&, const AlarmRecord&) = default;
};

struct PendingAlarm {
    SerialDate gmtTime = 0;
    SerialDate alarmTime = 0; // 0 = empty entry, or the alarm has fired
    double alarmOffset = 0;
    std::string locationName;
    std::string message;
    friend bool operator==(const PendingAlarm&, const PendingAlarm&) = default;
};

} // namespace orvant
