// Feeds arbitrary bytes to the alarm file reader. Besides the sanitizers' findings it stops on
// a broken promise of the reader: a count that disagrees with the table, a text that is not
// UTF-8, a failed read that changed the state, or a complete file that does not read back to
// the same alarms once written.

#include "alarms/alarm_file.h"
#include "alarms/alarm_offsets.h"
#include "alarms/alarm_table.h"
#include "core/date_pattern.h"
#include "storage/text_codec.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AlarmState alarms;
    try {
        readAlarmBytes(bytes, alarms);
    } catch (const RecordReadError&) {
        require(alarms.alarmCount == 0 && alarms.table.empty());
        return 0;
    }
    require(alarms.alarmCount >= 0);
    require(alarms.table.size() > static_cast<std::size_t>(alarms.alarmCount));
    for (int i = 1; i <= alarms.alarmCount; ++i) {
        const AlarmRecord& a = alarms.table[static_cast<std::size_t>(i)];
        require(isValidUtf8(a.locationName) && isValidUtf8(a.message));
    }
    AlarmState again;
    readAlarmBytes(alarmFileBytes(alarms), again); // must not throw
    require(again.alarmCount == alarms.alarmCount);
    for (int i = 1; i <= alarms.alarmCount; ++i) {
        require(again.table[static_cast<std::size_t>(i)] ==
                alarms.table[static_cast<std::size_t>(i)]);
    }
    // What the alarm windows do with the values: the offset at the alarm's moment under its
    // rule, its time now at its place for local zones far west and far east, the texts.
    for (int i = 1; i <= alarms.alarmCount; ++i) {
        const AlarmRecord& a = alarms.table[static_cast<std::size_t>(i)];
        RuleDates dates;
        offsetAtMoment({a.dstRule, a.dstStart, a.dstEnd, a.standardOffset, a.summerOffset},
                       a.alarmTime, dates, a.alarmOffset);
        for (const double localOffset : {-12.0, 14.0}) {
            formatSerial(a.gmtTime + (a.alarmOffset - localOffset) / 24, " dd mmm yy   hh:mm  ");
        }
        formatSerial(a.alarmTime, " dd mmm yy   hh:mm  ");
    }
    refreshPendingAlarms(alarms);
    compactAlarms(alarms);
    return 0;
}
