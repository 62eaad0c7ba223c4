#pragma once
// What an alarm may have beyond its line of "orvant.alm": a repeat, and a sound and volume of its
// own. Tied to its alarm by what identifies the alarm there: its location, time and message.

#include "core/serial_date.h"

#include <cstdint>
#include <string>

namespace orvant {

enum class RepeatKind : std::int16_t {
    None = 0,
    Daily = 1,
    Weekdays = 2,   // Monday to Friday
    ChosenDays = 3, // the days of `weekdays`
    Weekly = 4,
    MonthlySameDay = 5, // on `day`, or the month's last day when it is shorter
    MonthlyLastDay = 6,
    Yearly = 7, // on `day` of `month`, or the month's last day when it is shorter
};
inline constexpr std::int16_t kLastRepeatKind = 7;

// Bit 0 Monday .. bit 6 Sunday.
inline constexpr int kMondayToFriday = 0x1f;
inline constexpr int kAllWeekdays = 0x7f;

struct AlarmRepeat {
    RepeatKind kind = RepeatKind::None;
    int weekdays = 0;
    // The day of the month and the month the alarm was set for: a repeat that had to take a
    // shorter month's last day comes back to them.
    int day = 1;
    int month = 1;
    friend bool operator==(const AlarmRepeat&, const AlarmRepeat&) = default;
};

enum class SoundKind : std::int16_t {
    FollowSetting = 0, // "Alarm Sound" decides, as for an alarm without a choice
    Shipped = 1,       // one of the sounds ORVANT ships, by its file name
    Beeps = 2,
    File = 3, // a wave file of the user's, by its path
};
inline constexpr std::int16_t kLastSoundKind = 3;
inline constexpr int kFullVolume = 100;

struct SoundChoice {
    SoundKind kind = SoundKind::FollowSetting;
    std::string name;
    int volume = kFullVolume; // per cent
    friend bool operator==(const SoundChoice&, const SoundChoice&) = default;
};

struct AlarmOptions {
    // The alarm's identity in "orvant.alm".
    SerialDate alarmTime = 0;
    std::string locationName;
    std::string message;

    AlarmRepeat repeat;
    SoundChoice sound;
    // Nothing beyond an ordinary one-shot alarm following "Alarm Sound": no line needed.
    bool ordinary() const { return repeat.kind == RepeatKind::None && sound == SoundChoice{}; }
    friend bool operator==(const AlarmOptions&, const AlarmOptions&) = default;
};

} // namespace orvant
