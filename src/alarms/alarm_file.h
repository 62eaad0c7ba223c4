#pragma once
// The alarm file "orvant.alm": a record line with the number of alarms, then one line of ten
// items for each alarm in table order.

#include "program/alarm_state.h"
#include "storage/atomic_file.h"
#include "storage/record_line.h"

#include <string>
#include <string_view>

namespace orvant {

inline constexpr const char* kAlarmFileName = "orvant.alm";

// Replaces the table and alarmCount with the file's contents in ascending gmtTime (equal ones in
// file order). Throws RecordReadError for a file that cannot be read, promises more or fewer
// alarms than it holds or holds a value that is not of its field's type, or an alarm whose time
// is not after the start of the calendar (zero or negative); the state is then left as it was.
void readAlarmBytes(std::string_view bytes, AlarmState& alarms);

// The file's bytes for alarmCount and positions 1..alarmCount.
std::string alarmFileBytes(const AlarmState& alarms);

} // namespace orvant
