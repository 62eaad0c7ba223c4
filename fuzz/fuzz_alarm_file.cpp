// Feeds arbitrary bytes to the alarm file reader. Besides the sanitizers' findings it stops on
// a broken promise of the reader: a count that disagrees with the table, a text that is not
// UTF-8, a failed read that changed the state, or a complete file that does not read back to
// the same alarms once written.

#include "alarms/alarm_file.h"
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
    return 0;
}
