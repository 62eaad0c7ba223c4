/*
 * Reads and writes the lines that hold the alarms' repeats and sounds, and keeps them matched to
 * the alarm table. No index joins the two: a line is found by location, message and time, so an
 * alarm that changes one of these must have its line tied anew, which putOptions does. Ordinary
 * alarms have no line, and lookups treat a missing line as an ordinary alarm. optionsOfTable picks
 * out the lines that still have an alarm in the table.
 */
#include "alarms/alarm_options_file.h"

#include "storage/record_line.h"

#include <algorithm>
#include <cmath>

namespace orvant {

namespace {

// Serial times are days in floating point, so equality is tested on rounded seconds: 0.5 gives
// 43200, and a difference in the last bits does not part a line from its alarm.
long long wholeSeconds(SerialDate t) {
    return std::llround(t * 86400);
}

// Both bounds are themselves valid. The error carries the refused value and the choice it was read
// for.
int readBetween(RecordLineReader& in, int low, int high, AlarmChoice choice) {
    const int value = in.readInt();
    if (value < low || value > high) {
        ReadProblemFacts facts{ReadProblem::ChoiceOutOfRange, value, {}, {}, choice};
        throw RecordReadError(std::move(facts));
    }
    return value;
}

} // namespace

std::vector<AlarmOptions> readAlarmOptionsBytes(std::string_view bytes) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    const int count = in.readInt();
    if (count < 0) {
        throw RecordReadError(ReadProblem::NegativeCount);
    }
    std::vector<AlarmOptions> read;
    for (int i = 0; i < count; ++i) {
        AlarmOptions o;
        o.alarmTime = in.readDate();
        // Written as a negation so that a time that is not a number is refused too.
        if (!(o.alarmTime > 0)) {
            throw RecordReadError(ReadProblem::LineForNoAlarmTime);
        }
        o.locationName = in.readString();
        o.message = in.readString();
        // The range is checked before the cast, so the enum does not receive a number beyond its
        // last kind.
        o.repeat.kind =
            static_cast<RepeatKind>(readBetween(in, 0, kLastRepeatKind, AlarmChoice::Repeat));
        o.repeat.weekdays = readBetween(in, 0, kAllWeekdays, AlarmChoice::Weekdays);
        o.repeat.day = readBetween(in, 1, 31, AlarmChoice::Day);
        o.repeat.month = readBetween(in, 1, 12, AlarmChoice::Month);
        o.sound.kind =
            static_cast<SoundKind>(readBetween(in, 0, kLastSoundKind, AlarmChoice::Sound));
        o.sound.name = in.readString();
        o.sound.volume = readBetween(in, 0, kFullVolume, AlarmChoice::Volume);
        read.push_back(std::move(o));
    }
    // Lines left over mean that the count is too small; the whole file is refused rather than cut
    // short.
    if (!in.atEnd()) {
        throw RecordReadError(ReadProblem::MoreLinesThanCount);
    }
    return read;
}

// The order of the fields must stay that of readAlarmOptionsBytes, which reads them by position.
std::string alarmOptionsFileBytes(const std::vector<AlarmOptions>& options) {
    RecordLineWriter out;
    out.writeLine({static_cast<std::int16_t>(options.size())});
    for (const AlarmOptions& o : options) {
        out.writeLine(
            {o.alarmTime, o.locationName, o.message, static_cast<std::int16_t>(o.repeat.kind),
             static_cast<std::int16_t>(o.repeat.weekdays), static_cast<std::int16_t>(o.repeat.day),
             static_cast<std::int16_t>(o.repeat.month), static_cast<std::int16_t>(o.sound.kind),
             o.sound.name, static_cast<std::int16_t>(o.sound.volume)});
    }
    return out.bytes();
}

bool optionsBelongTo(const AlarmOptions& o, const AlarmRecord& alarm) {
    return o.locationName == alarm.locationName && o.message == alarm.message &&
           wholeSeconds(o.alarmTime) == wholeSeconds(alarm.alarmTime);
}

const AlarmOptions* optionsOf(const std::vector<AlarmOptions>& options, const AlarmRecord& alarm) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [&alarm](const AlarmOptions& o) { return optionsBelongTo(o, alarm); });
    // The pointer leads into the vector and is void once lines are added or dropped.
    return found == options.end() ? nullptr : &*found;
}

AlarmOptions optionsFor(const std::vector<AlarmOptions>& options, const AlarmRecord& alarm) {
    AlarmOptions line;
    if (const AlarmOptions* found = optionsOf(options, alarm)) {
        line = *found;
    }
    // Tied to the alarm even when a line was found, as the match holds only to the second and the
    // alarm's exact time should stand.
    line.alarmTime = alarm.alarmTime;
    line.locationName = alarm.locationName;
    line.message = alarm.message;
    return line;
}

void putOptions(std::vector<AlarmOptions>& options, const AlarmRecord& was,
                const AlarmRecord& alarm, AlarmOptions line) {
    // Both lines go: that of the alarm as it was, and one that already fits its new time, location
    // and message, which would otherwise stay as a second match. The new line came by value, so
    // the drops cannot touch it.
    dropOptions(options, was);
    dropOptions(options, alarm);
    line.alarmTime = alarm.alarmTime;
    line.locationName = alarm.locationName;
    line.message = alarm.message;
    if (!line.ordinary()) {
        options.push_back(std::move(line));
    }
}

// Drops the first match only, so the line of a second alarm alike in all three stays.
void dropOptions(std::vector<AlarmOptions>& options, const AlarmRecord& alarm) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [&alarm](const AlarmOptions& o) { return optionsBelongTo(o, alarm); });
    if (found != options.end()) {
        options.erase(found);
    }
}

std::vector<AlarmOptions> optionsOfTable(const std::vector<AlarmOptions>& options,
                                         const AlarmState& alarms) {
    std::vector<AlarmOptions> kept;
    std::vector<bool> taken(options.size(), false);
    // Positions start at 1; the check against the table's size stops a count that runs past it.
    for (int i = 1; i <= alarms.alarmCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= alarms.table.size()) {
            break;
        }
        // Two alarms alike in all three share no line: each takes one of its own.
        for (std::size_t j = 0; j < options.size(); ++j) {
            if (!taken[j] && optionsBelongTo(options[j], alarms.table[at])) {
                taken[j] = true;
                kept.push_back(options[j]);
                break;
            }
        }
    }
    return kept;
}

} // namespace orvant
