// Feeds arbitrary bytes to the reader of the alarms' repeats and sounds, and goes on into what
// ringing does with each line read: the next time of its repeat, placed on a location's clock.
// Besides the sanitizers' findings it stops on any broken promise: a file that does not read back
// to the same lines once written, a next time that is not later than the alarm's or lies outside
// the dates a file can hold, or a line that no longer belongs to its own alarm.

#include "alarms/alarm_offsets.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_repeat.h"
#include "core/rule_dates.h"
#include "storage/record_line.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace orvant;

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void followLine(const AlarmOptions& line) {
    // New York's rule, as a hand-made location follows it.
    const OffsetSource rule{kDstUs, 0, 0, -5, -4};
    const WallTimeline location = [&rule](SerialDate wall) {
        return locationTimeline(rule, {}, wall, {});
    };
    AlarmRecord alarm;
    alarm.alarmTime = line.alarmTime;
    alarm.locationName = line.locationName;
    alarm.message = line.message;
    const WallMoment moment = placeWallTime(location(line.alarmTime), line.alarmTime);
    alarm.gmtTime = moment.gmt;
    alarm.alarmOffset = moment.offset;
    alarm.standardOffset = rule.standardOffset;
    alarm.summerOffset = rule.summerOffset;
    alarm.dstRule = rule.dstRule;
    require(optionsBelongTo(line, alarm));
    (void)repeatShortText(line.repeat);
    const SerialDate first = firstRepeatWallTime(line.repeat, line.alarmTime);
    require(first >= line.alarmTime);
    const std::optional<AlarmRecord> next =
        nextRepeatAlarm(alarm, line.repeat, location, alarm.gmtTime);
    if (next) {
        require(line.repeat.kind != RepeatKind::None);
        require(next->alarmTime > alarm.alarmTime && isStoredDate(next->alarmTime));
        require(next->gmtTime > alarm.gmtTime);
        require(isRealOffset(next->alarmOffset));
        require(repeatRingsOn(line.repeat, next->alarmTime));
        std::vector<AlarmOptions> lines{line};
        putOptions(lines, alarm, *next, line);
        require(optionsOf(lines, *next) != nullptr && optionsOf(lines, alarm) == nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<AlarmOptions> read;
    try {
        read = readAlarmOptionsBytes(bytes);
    } catch (const RecordReadError&) {
        return 0;
    }
    const std::vector<AlarmOptions> again = readAlarmOptionsBytes(alarmOptionsFileBytes(read));
    require(again == read);
    for (const AlarmOptions& line : read) {
        followLine(line);
    }
    return 0;
}
