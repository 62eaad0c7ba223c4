#include "alarms/alarm_file.h"

#include "alarms/alarm_table.h"

#include <algorithm>

namespace orvant {

namespace {

void readInto(RecordLineReader& in, AlarmState& alarms) {
    const std::int16_t count = in.readInt();
    if (count < 0) {
        throw RecordReadError(ReadProblem::NegativeAlarmCount, count);
    }
    AlarmState read;
    makeAlarmRoom(read, count);
    for (int i = 1; i <= count; ++i) {
        AlarmRecord& r = read.table[static_cast<std::size_t>(i)];
        r.alarmTime = in.readDate();
        r.locationName = in.readString();
        r.gmtTime = in.readDate();
        r.alarmOffset = in.readOffset();
        r.standardOffset = in.readOffset();
        r.summerOffset = in.readOffset();
        r.dstStart = in.readDate();
        r.dstEnd = in.readDate();
        r.dstRule = in.readInt();
        r.message = in.readString();
        // Such an alarm would never fall due, and so never leave the file.
        if (!(r.alarmTime > 0)) {
            throw RecordReadError(ReadProblem::AlarmBeforeCalendar, i);
        }
    }
    // Lines past the count would be lost by the next save without a word.
    if (!in.atEnd()) {
        throw RecordReadError(ReadProblem::MoreAlarmsThanCount, count);
    }
    // The watch looks only at the first positions, so an alarm out of order would never ring.
    // The program writes the file in order, so mostly there is nothing to sort.
    const auto first = read.table.begin() + 1;
    const auto end = first + count;
    const auto earlier = [](const AlarmRecord& x, const AlarmRecord& y) {
        return x.gmtTime < y.gmtTime;
    };
    if (!std::is_sorted(first, end, earlier)) {
        std::stable_sort(first, end, earlier);
    }
    alarms.table = std::move(read.table);
    alarms.alarmCount = count;
}

} // namespace

void readAlarmBytes(std::string_view bytes, AlarmState& alarms) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    readInto(in, alarms);
}

std::string alarmFileBytes(const AlarmState& alarms) {
    RecordLineWriter out;
    out.writeLine({alarms.alarmCount});
    for (int i = 1; i <= alarms.alarmCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= alarms.table.size()) {
            out.writeLine(
                {0.0, std::string(), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, std::int16_t{0}, std::string()});
            continue;
        }
        const AlarmRecord& r = alarms.table[at];
        out.writeLine({r.alarmTime, r.locationName, r.gmtTime, r.alarmOffset, r.standardOffset,
                       r.summerOffset, r.dstStart, r.dstEnd, r.dstRule, r.message});
    }
    return out.bytes();
}

} // namespace orvant
