#include "storage/wake_file.h"

namespace orvant {

WakeSetting readWakeBytes(std::string_view bytes) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    WakeSetting setting;
    setting.alarmsWhenClosed = in.readInt() == 1 ? 1 : 0;
    setting.timerUnit = in.readString();
    return setting;
}

std::string wakeFileBytes(const WakeSetting& setting) {
    RecordLineWriter out;
    out.writeLine({setting.alarmsWhenClosed});
    out.writeLine({setting.timerUnit});
    return out.bytes();
}

} // namespace orvant
