#pragma once
// A started program with locations in several zones and alarms of the test's choosing.

#include "alarms/alarm_file.h"
#include "alarms/alarm_offsets.h"
#include "program/program.h"
#include "storage/config_file.h"
#include "support/controls.h"
#include "support/program_fixture.h"

#include <QPlainTextEdit>
#include <vector>

namespace orvant::test {

// The messages the alarm window shows.
inline QString alarmMessages(const QWidget& alarmWindow) {
    return control<QPlainTextEdit>(alarmWindow, "al_textbox")->toPlainText();
}

// Row 0 Berlin (local), 1 New York, 2 Kolkata, 3 London, 4 Sydney, 5 Tokyo, 6 Moscow (+3, no
// summer time); the other rows and the clocks GMT. 24-hour clock. The fake computer is set to
// the local row's zone.
inline void writeZoneConfig(ProgramFixture& f, std::int16_t localSlot = 0) {
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    for (LocationSlot& s : table.slot) {
        s = LocationSlot{"Greenwich", 0, 0, 0, 0, 0, 0};
    }
    table.slot[0] = {"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    table.slot[1] = {"New York", -5, -4, 0, 0, 0, kDstUs};
    table.slot[2] = {"Kolkata", 5.5, 5.5, 0, 0, 0, kDstNone};
    table.slot[3] = {"London", 0, 1, 0, 0, 0, kDstUk};
    table.slot[4] = {
        "Sydney", 10, 11, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1))};
    table.slot[5] = {"Tokyo", 9, 9, 0, 0, 0, kDstNone};
    table.slot[6] = {"Moscow", 3, 3, 0, 0, 0, kDstNone};
    table.slot[13] = {"Honolulu", -10, -10, 0, 0, 0, kDstNone};
    table.localSlot = localSlot;
    setup.hourMode = HourClock::TwentyFour;
    setup.gmtDisplay = 0;
    setup.taskbarSlot = 1;
    setup.localDstNow = 0;
    f.writeDataFile(kConfigFileName, configFileBytes(table, setup));
    // The computer is set to the local row's zone, keeping the local time set so far.
    static const char* const kZones[] = {"Europe/Berlin", "America/New_York", "Asia/Kolkata",
                                         "Europe/London", "Australia/Sydney", "Asia/Tokyo",
                                         "Europe/Moscow"};
    if (localSlot >= 0 && localSlot < 7) {
        f.platform.followZone(kZones[localSlot]);
    }
}

// Locations as the rows of writeZoneConfig hold them.
namespace zones {
inline const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
inline const LocationSlot newYork{"New York", -5, -4, 0, 0, 0, kDstUs};
inline const LocationSlot kolkata{"Kolkata", 5.5, 5.5, 0, 0, 0, kDstNone};
inline const LocationSlot london{"London", 0, 1, 0, 0, 0, kDstUk};
inline const LocationSlot tokyo{"Tokyo", 9, 9, 0, 0, 0, kDstNone};
} // namespace zones

// An alarm at `alarmTime` on the clock of a location with the given offsets and rule, stored as
// Set Alarm stores it.
inline AlarmRecord alarmAtLocation(const LocationSlot& slot, SerialDate alarmTime,
                                   const std::string& message = "Wake up") {
    RuleDates dates;
    AlarmRecord r;
    r.alarmTime = alarmTime;
    r.locationName = slot.name;
    r.alarmOffset = offsetAtMoment(
        {slot.dstRule, slot.dstStart, slot.dstEnd, slot.standardOffset, slot.summerOffset},
        alarmTime, dates, slot.standardOffset);
    r.gmtTime = alarmTime - r.alarmOffset / 24;
    r.standardOffset = slot.standardOffset;
    r.summerOffset = slot.summerOffset;
    r.dstStart = dates.yearRuleStart;
    r.dstEnd = dates.yearRuleEnd;
    r.dstRule = slot.dstRule;
    r.message = message;
    return r;
}

// The alarm file for these alarms, sorted by their GMT moment.
inline std::string alarmFileFor(std::vector<AlarmRecord> records) {
    std::stable_sort(
        records.begin(), records.end(),
        [](const AlarmRecord& a, const AlarmRecord& b) { return a.gmtTime < b.gmtTime; });
    AlarmState state;
    state.alarmCount = static_cast<std::int16_t>(records.size());
    state.table.assign(records.size() + 1, AlarmRecord{});
    std::copy(records.begin(), records.end(), state.table.begin() + 1);
    return alarmFileBytes(state);
}

inline AlarmState readAlarms(const ProgramFixture& f) {
    AlarmState state;
    readAlarmBytes(f.readDataFile(kAlarmFileName), state);
    return state;
}

} // namespace orvant::test
