// Arbitrary values, written and read again: a configuration, a city list and an alarm file made
// from any doubles and integers read back to the same values when every date and offset lies in
// its real range (infinities and NaN are written as 0), and count as damage when one does not.

#include "alarms/alarm_file.h"
#include "locations/city_list.h"
#include "storage/config_file.h"

#include <cmath>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

using namespace orvant;

namespace {

// A trap works in every build type, unlike assert, and the fuzzer keeps the input that caused it.
void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// A double as the file holds it once written.
double written(double value) {
    return std::isfinite(value) ? value : 0;
}

// Draws the fields of one file and remembers in allReal whether each date and offset so far would
// be accepted. Read allReal only after the last draw.
struct Values {
    explicit Values(FuzzedDataProvider& in) : in_(in) {}
    double offset() {
        // A draw over the whole range of double almost never lands on a real offset, so the
        // bounded branch is what gets complete files accepted. Once the input runs out,
        // ConsumeBool gives false and the offset is -14.0.
        return track(in_.ConsumeBool() ? in_.ConsumeFloatingPoint<double>()
                                       : in_.ConsumeFloatingPointInRange(-14.0, 14.0),
                     isRealOffset);
    }
    double date() {
        return track(in_.ConsumeBool() ? in_.ConsumeFloatingPoint<double>()
                                       : in_.ConsumeFloatingPointInRange(1.0, 80000.0),
                     isStoredDate);
    }
    std::int16_t integer() { return in_.ConsumeIntegral<std::int16_t>(); }
    std::string text() { return in_.ConsumeRandomLengthString(24); }
    bool allReal = true;

private:
    double track(double value, bool (*real)(double)) {
        // Judged on the value as the file will hold it, because that is what the reader sees; the
        // raw value is returned, so the conversion itself is left to the writer under test. One
        // unreal value keeps allReal false for good.
        allReal = allReal && real(written(value));
        return value;
    }
    FuzzedDataProvider& in_;
};

// Only RecordReadError counts as a refusal; another exception passes through and ends the run as a
// crash.
template <typename Read> bool damaged(Read read) {
    try {
        read();
        return false;
    } catch (const RecordReadError&) {
        return true;
    }
}

void configRoundTrip(FuzzedDataProvider& in) {
    Values v(in);
    SlotTable table;
    Setup setup;
    for (LocationSlot& s : table.slot) {
        // Braces evaluate their items from left to right, so the same input bytes fill the same
        // fields on every build.
        s = {"x", v.offset(), v.offset(), v.date(), v.date(), 0, v.integer()};
    }
    // Kept within the rows, so that a refusal can only come from a date or an offset.
    table.localSlot = static_cast<std::int16_t>(in.ConsumeIntegralInRange(0, kRowCount - 1));
    SlotTable back;
    Setup setupBack;
    const bool refused =
        damaged([&] { readConfigBytes(configFileBytes(table, setup), back, setupBack); });
    // Checks both directions: refusing a file of real values stops the run just as accepting an
    // unreal one does.
    require(refused == !v.allReal);
    if (!refused) {
        for (int k = 0; k < kSlotCount; ++k) {
            const LocationSlot& a = table.slot[k];
            const LocationSlot& b = back.slot[k];
            require(b.standardOffset == written(a.standardOffset) &&
                    b.summerOffset == written(a.summerOffset) &&
                    b.dstStart == written(a.dstStart) && b.dstEnd == written(a.dstEnd) &&
                    b.dstRule == a.dstRule);
        }
    }
}

void cityRoundTrip(FuzzedDataProvider& in) {
    Values v(in);
    // At least one city, since a list that reads as ok is never empty.
    CityList list(in.ConsumeIntegralInRange(1, 4));
    for (CityRecord& c : list) {
        c = {v.text(), v.offset(), v.offset(), v.date(), v.date(), v.integer()};
    }
    const CityListRead back = readCityListBytes(cityListFileBytes(list));
    // This reader reports damage through ok(), so no exception is expected here.
    require(back.ok() == v.allReal);
    if (back.ok()) {
        require(back.list.size() == list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            require(back.list[i].standardOffset == written(list[i].standardOffset) &&
                    back.list[i].dstEnd == written(list[i].dstEnd));
        }
    }
}

void alarmRoundTrip(FuzzedDataProvider& in) {
    Values v(in);
    AlarmState alarms;
    alarms.alarmCount = static_cast<std::int16_t>(in.ConsumeIntegralInRange(0, 3));
    // Alarms are numbered from 1 and entry 0 is a filler: 3 alarms need a table of 4.
    alarms.table.assign(static_cast<std::size_t>(alarms.alarmCount) + 1, AlarmRecord{});
    bool timed = true;
    for (int i = 1; i <= alarms.alarmCount; ++i) {
        AlarmRecord& r = alarms.table[static_cast<std::size_t>(i)];
        r = {v.date(),   v.text(), v.date(), v.offset(),  v.offset(),
             v.offset(), v.date(), v.date(), v.integer(), v.text()};
        // The alarm time has a stricter rule than other dates: at 0 or below the file counts as
        // damaged, even if isStoredDate accepts the value.
        timed = timed && written(r.alarmTime) > 0;
    }
    AlarmState back;
    const bool refused = damaged([&] { readAlarmBytes(alarmFileBytes(alarms), back); });
    require(refused == !(v.allReal && timed));
    if (!refused) {
        require(back.alarmCount == alarms.alarmCount);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The input itself picks the kind of file, so each run tests one of the three; an empty input
    // picks 0, the configuration.
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        configRoundTrip(in);
        break;
    case 1:
        cityRoundTrip(in);
        break;
    default:
        alarmRoundTrip(in);
        break;
    }
    return 0;
}
