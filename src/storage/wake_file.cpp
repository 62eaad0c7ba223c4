/*
 * Turns a WakeSetting into record lines and back; both functions must keep the same order, number
 * first, then text.
 */
#include "storage/wake_file.h"

namespace orvant {

WakeSetting readWakeBytes(std::string_view bytes) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    WakeSetting setting;
    // Any integer but 1, such as 2, reads as false.
    setting.alarmsWhenClosed = in.readInt() == 1;
    setting.timerUnit = in.readString();
    return setting;
}

std::string wakeFileBytes(const WakeSetting& setting) {
    RecordLineWriter out;
    out.writeLine({static_cast<std::int16_t>(setting.alarmsWhenClosed ? 1 : 0)});
    out.writeLine({setting.timerUnit});
    return out.bytes();
}

} // namespace orvant
