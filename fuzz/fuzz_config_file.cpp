// Feeds arbitrary bytes to the configuration reader and to the record-line reader, and a
// configuration that reads goes on through what start-up and --print do with it: rule dates,
// offsets and every text, at moments around summer-time changes and on the file's own dates.
// Besides the sanitizers' findings it stops on any broken promise of the readers: an index or
// colour that would index outside its table, a number that is not finite or out of range, text
// that is not UTF-8, or a file that does not read back to the same values once written.

#include "app/headless_print.h"
#include "core/system_clock.h"
#include "storage/config_file.h"
#include "storage/record_line.h"
#include "storage/text_codec.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace orvant;

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool inRange(int value, int end) {
    return value >= 0 && value < end;
}

void checkTables(const SlotTable& table, const Setup& setup) {
    require(inRange(table.localSlot, kRowCount));
    require(inRange(setup.taskbarSlot, kRowCount));
    for (const ColorPair& pair : setup.colorTable) {
        require(inRange(pair.text, kPaletteSize));
        require(inRange(pair.back, kPaletteSize));
    }
    for (const LocationSlot& slot : table.slot) {
        require(isValidUtf8(slot.name));
        require(std::isfinite(slot.standardOffset) && std::isfinite(slot.summerOffset));
        require(isRealOffset(slot.standardOffset) && isRealOffset(slot.summerOffset));
        require(isStoredDate(slot.dstStart) && isStoredDate(slot.dstEnd));
    }
    require(isValidUtf8(setup.userProgram));
}

bool sameSlots(const SlotTable& a, const SlotTable& b) {
    for (int k = 0; k < kSlotCount; ++k) {
        const LocationSlot& x = a.slot[k];
        const LocationSlot& y = b.slot[k];
        if (x.name != y.name || x.standardOffset != y.standardOffset ||
            x.summerOffset != y.summerOffset || x.dstStart != y.dstStart || x.dstEnd != y.dstEnd ||
            x.dstRule != y.dstRule) {
            return false;
        }
    }
    return a.localSlot == b.localSlot;
}

void fuzzConfig(std::string_view bytes) {
    SlotTable table;
    Setup setup;
    bool complete = true;
    try {
        readConfigBytes(bytes, table, setup);
    } catch (const RecordReadError&) {
        complete = false;
    }
    checkTables(table, setup);
    if (!complete) {
        return;
    }
    SlotTable again;
    Setup setupAgain;
    readConfigBytes(configFileBytes(table, setup), again, setupAgain); // must not throw
    require(sameSlots(table, again));
    require(setup == setupAgain);

    const LocationSlot& local = table.slot[static_cast<std::size_t>(table.localSlot)];
    for (const SerialDate moment :
         {makeDateTime(2027, 3, 28, 1, 59, 55), makeDateTime(2027, 10, 31, 2, 30, 0),
          local.dstStart + 2 * kHour, local.dstEnd + 2.5 * kHour, table.slot[19].dstStart}) {
        SlotTable shown = table;
        std::ostringstream out;
        printTexts(shown, setup, FixedClock(moment), {}, out);
        for (const LocationSlot& slot : shown.slot) {
            require(slot.currentOffset == slot.standardOffset ||
                    slot.currentOffset == slot.summerOffset);
        }
    }
}

// The first bytes choose the reads (two bits each), the rest is the file.
void fuzzRecordLines(std::string_view bytes) {
    constexpr std::size_t kPlanBytes = 8;
    if (bytes.size() < kPlanBytes) {
        return;
    }
    const std::string_view plan = bytes.substr(0, kPlanBytes);
    RecordLineReader in = RecordLineReader::fromBytes(bytes.substr(kPlanBytes));
    RecordLineWriter out;
    std::vector<RecordItem> items;
    try {
        for (std::size_t i = 0; i < plan.size() * 4; ++i) {
            const int kind = (static_cast<unsigned char>(plan[i / 4]) >> (2 * (i % 4))) & 3;
            if (kind == 0) {
                std::string text = in.readString();
                require(isValidUtf8(text));
                items.emplace_back(std::move(text));
            } else if (kind == 1) {
                items.emplace_back(in.readInt());
            } else if (kind == 2) {
                const double value = in.readDouble();
                require(std::isfinite(value));
                items.emplace_back(value);
            } else if (in.atEnd()) {
                break;
            }
        }
    } catch (const RecordReadError&) {
    }
    if (items.empty()) {
        return;
    }
    // What was read, written again, reads back to the same items.
    out.writeLine(items);
    RecordLineReader back = RecordLineReader::fromBytes(out.bytes());
    for (const RecordItem& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            require(back.readString() == *text);
        } else if (const auto* integer = std::get_if<std::int16_t>(&item)) {
            require(back.readInt() == *integer);
        } else {
            require(back.readDouble() == std::get<double>(item));
        }
    }
    require(back.atEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzConfig(bytes);
    fuzzRecordLines(bytes);
    return 0;
}
