#pragma once
// The alarms' share of the program state: the table (kept for the run, read again from the file
// wherever the file may have changed), its count, the six pending copies the watch reads, and
// the values the alarm windows pass between each other.

#include "program/alarm_options.h"
#include "program/alarm_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvant {

inline constexpr int kPendingCount = 6;

// Which alarm windows are open, for the fired-alarm processing.
enum AlarmDialogState : std::int16_t {
    kNoAlarmDialog = 0,
    kAlarmListOpen = 1,
    kAlarmSetupOpen = 2,
};

struct AlarmState {
    // Positions 1..alarmCount hold alarms in ascending gmtTime; entry 0 is unused so that
    // positions keep their numbers. Empty after a file that could not be read.
    std::vector<AlarmRecord> table;
    std::int16_t alarmCount = 0;
    // The position of the stored alarm the setup dialog edits; none while it makes a new one.
    std::optional<int> editedAlarm;
    std::array<PendingAlarm, kPendingCount> pending{}; // positions 1..6 at index 0..5

    std::int16_t alarmFired = 0;
    // Copies of the alarms the watch has fired and not yet removed from the table or the file.
    std::vector<PendingAlarm> firedAlarms;
    std::int16_t alarmDialogState = kNoAlarmDialog;
    std::int16_t alarmSlot = 0; // the location a new alarm starts with
    double localOffsetAtAlarm = 0;

    // The alarm the alarm window shows.
    double shownAlarmOffset = 0;
    std::string shownAlarmName;
    std::string shownAlarmMessage;
    // The alarms of the window with all their fields, which Snooze stores again at a later
    // time: every alarm that rang in the same pass shares the window. The last is the one its
    // labels show.
    std::vector<AlarmRecord> shownAlarmRecords;

    // The repeats and sounds of the alarms, by what identifies each alarm: read with the alarm
    // file, written with it, and kept in memory for the run.
    std::vector<AlarmOptions> options;
    // The lines of the alarms the alarm window shows, as they were when they rang (a repeat's
    // line has moved on to its next time): their sounds, for Snooze.
    std::vector<AlarmOptions> shownAlarmOptions;
    // The sound of the alarm the window's labels show.
    SoundChoice shownAlarmSound;
};

} // namespace orvant
