#pragma once
// "orvant.alm.options": the repeats and sounds of the alarms of "orvant.alm", one line for each
// alarm that has more than an ordinary one-shot alarm has. A file of its own, so that "orvant.alm"
// keeps its form and any reader of it alone finds every alarm's next time as a dated alarm.
//
// A count line, then for each alarm: its time, location and message (what ties the line to its
// alarm), the repeat's kind, weekdays, day and month, the sound's kind, name and volume.

#include "program/alarm_options.h"
#include "program/alarm_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvant {

inline constexpr const char* kAlarmOptionsFileName = "orvant.alm.options";

// The lines of the bytes. Throws RecordReadError for damage: a count past the lines or short of
// them, a kind, weekday set, day, month or volume no alarm can have, a time before the calendar.
std::vector<AlarmOptions> readAlarmOptionsBytes(std::string_view bytes);
std::string alarmOptionsFileBytes(const std::vector<AlarmOptions>& options);

// Whether the line belongs to the alarm: the same location and message, the same time to the
// second.
bool optionsBelongTo(const AlarmOptions& options, const AlarmRecord& alarm);
// The line of the alarm among `options`; null when it has none (an ordinary alarm).
const AlarmOptions* optionsOf(const std::vector<AlarmOptions>& options, const AlarmRecord& alarm);
// The alarm's line, empty (an ordinary alarm) when it has none, tied to the alarm.
AlarmOptions optionsFor(const std::vector<AlarmOptions>& options, const AlarmRecord& alarm);
// Sets the alarm's line: replaces the line of `was` (or adds one), tied to `alarm`; an ordinary
// one leaves no line.
void putOptions(std::vector<AlarmOptions>& options, const AlarmRecord& was,
                const AlarmRecord& alarm, AlarmOptions line);
// Drops the alarm's line.
void dropOptions(std::vector<AlarmOptions>& options, const AlarmRecord& alarm);
// The lines of the alarms at positions 1..alarmCount, in table order: what the file keeps.
std::vector<AlarmOptions> optionsOfTable(const std::vector<AlarmOptions>& options,
                                         const AlarmState& alarms);

} // namespace orvant
