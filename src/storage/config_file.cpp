#include "storage/config_file.h"

#include "core/rule_dates.h"

#include <algorithm>

namespace orvant {

namespace {

// A row index the file gives outside the main window's rows would index past the rows.
std::int16_t rowOrFirst(std::int16_t row) {
    return row >= 0 && row < kRowCount ? row : 0;
}

// A format number past its choices would blank every time on screen: the nearest choice.
std::int16_t formatWithin(std::int16_t format, std::int16_t last) {
    return std::clamp<std::int16_t>(format, 0, last);
}

PaletteIndex colorOr(PaletteIndex color, PaletteIndex fallback) {
    return color >= 0 && color < kPaletteSize ? color : fallback;
}

void readAll(RecordLineReader& in, SlotTable& slots, Setup& setup) {
    for (LocationSlot& slot : slots.slot) {
        slot.name = in.readString();
        slot.standardOffset = in.readOffset();
        slot.summerOffset = in.readOffset();
        slot.dstStart = in.readDate();
        slot.dstEnd = in.readDate();
        slot.dstRule = in.readInt();
    }

    slots.localSlot = rowOrFirst(in.readInt());
    setup.taskbarSlot = rowOrFirst(in.readInt());
    setup.showInterval = in.readInt();

    setup.localClockSeconds = in.readInt();
    setup.smallClocks = in.readInt();
    setup.smallLocalClock = in.readInt();
    setup.autoChange = in.readInt();
    setup.localDstNow = in.readInt();

    setup.alarmSound = in.readInt();
    setup.alarmOnTop = in.readInt();
    setup.intervalSound = in.readInt();
    setup.taskbarTime = in.readInt();
    setup.savePositions = in.readInt();
    setup.gmtDisplay = in.readInt();

    setup.userProgram = in.readString();

    for (int item = 0; item < kColorItemCount; ++item) {
        ColorPair& pair = setup.colorTable[item];
        pair.text = colorOr(in.readInt(), kDefaultColors[item].text);
        pair.back = colorOr(in.readInt(), kDefaultColors[item].back);
    }

    setup.hourMode = in.readInt();
    setup.mainTimeFormat = formatWithin(in.readInt(), kLastTimeFormat);
    setup.mainDateFormat = formatWithin(in.readInt(), kLastDateFormat);

    setup.mainLocalSeconds = in.readInt();
    setup.clockTimeFormat = formatWithin(in.readInt(), kLastTimeFormat);
    setup.clockDateFormat = formatWithin(in.readInt(), kLastDateFormat);

    setup.mainBold = in.readInt();
    setup.clockBold = in.readInt();
    setup.localClockGmt = in.readInt();
}

} // namespace

void readConfigFile(const std::string& path, SlotTable& slots, Setup& setup) {
    RecordLineReader in = RecordLineReader::fromFile(path);
    readAll(in, slots, setup);
}

void readConfigBytes(std::string_view bytes, SlotTable& slots, Setup& setup) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    readAll(in, slots, setup);
}

std::string configFileBytes(const SlotTable& slots, const Setup& setup) {
    RecordLineWriter out;
    for (const LocationSlot& slot : slots.slot) {
        out.writeLine({slot.name, slot.standardOffset, slot.summerOffset, slot.dstStart,
                       slot.dstEnd, slot.dstRule});
    }
    out.writeLine({slots.localSlot, setup.taskbarSlot, setup.showInterval});
    out.writeLine({setup.localClockSeconds, setup.smallClocks, setup.smallLocalClock,
                   setup.autoChange, setup.localDstNow});
    out.writeLine({setup.alarmSound, setup.alarmOnTop, setup.intervalSound, setup.taskbarTime,
                   setup.savePositions, setup.gmtDisplay});
    out.writeLine({setup.userProgram});
    for (const ColorPair& pair : setup.colorTable) {
        out.writeLine({pair.text, pair.back});
    }
    out.writeLine({setup.hourMode, setup.mainTimeFormat, setup.mainDateFormat});
    out.writeLine({setup.mainLocalSeconds, setup.clockTimeFormat, setup.clockDateFormat});
    out.writeLine({setup.mainBold, setup.clockBold, setup.localClockGmt});
    return out.bytes();
}

void applyDefaultSetupFields(SlotTable& slots, Setup& setup) {
    for (LocationSlot& slot : slots.slot) {
        slot.name = "London";
        slot.standardOffset = 0;
        slot.summerOffset = 0;
        slot.dstStart = 0;
        slot.dstEnd = 0;
        slot.dstRule = kDstUk;
        slot.zone.clear();
    }
    setup.alarmSound = 0;
    setup.intervalSound = 0;
    setup.taskbarTime = 1;
    setup.savePositions = 1;
    setup.gmtDisplay = 1;
    setup.userProgram.clear();
    setup.localClockGmt = 0;
    applyDefaultColors(setup);
}

void applyDefaultColors(Setup& setup) {
    setup.colorTable = kDefaultColors;
}

} // namespace orvant
