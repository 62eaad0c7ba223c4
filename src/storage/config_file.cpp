/*
 * Turns the slots and settings into a flat run of record items and back. Both read entry points
 * only choose where the bytes come from and share readAll, which stores each item as it comes;
 * configFileBytes writes the same items in the same order. The items carry no names, so their
 * position alone says which setting they are. Small converters between the two sides map numbers
 * to switches and choices, and replace indexes and colours that lie outside their tables.
 */
#include "storage/config_file.h"

#include "core/rule_dates.h"

#include <algorithm>

namespace orvant {

namespace {

// A row index the file gives outside the main window's rows would index past the rows.
std::int16_t rowOrFirst(std::int16_t row) {
    // Both ends are checked: -1 and kRowCount each give row 0, while kRowCount - 1 is kept.
    return row >= 0 && row < kRowCount ? row : 0;
}

// A format number past its choices would blank every time on screen: the nearest choice.
std::int16_t formatWithin(std::int16_t format, std::int16_t last) {
    // A format of -3 becomes 0 and last + 1 becomes last. std::clamp needs `last` to be at least
    // 0.
    return std::clamp<std::int16_t>(format, 0, last);
}

PaletteIndex colorOr(PaletteIndex color, PaletteIndex fallback) {
    return color >= 0 && color < kPaletteSize ? color : fallback;
}

// The file holds every switch as a 16-bit number, 1 for on and 0 for off. Read back, a switch is
// on when the number is 1, except the bold marks, which any number but 0 sets.
bool onWhenOne(std::int16_t value) {
    return value == 1;
}

// Differs from onWhenOne for numbers such as -1 or 2: they are on here and off there.
bool onUnlessZero(std::int16_t value) {
    return value != 0;
}

std::int16_t switchNumber(bool on) {
    return on ? 1 : 0;
}

// The hour mode and the local clock's time are 0 and -1 in the file; any number but 0 is the
// second choice.
constexpr std::int16_t kSecondChoice = -1;

HourClock hourClockOf(std::int16_t value) {
    return value == 0 ? HourClock::Twelve : HourClock::TwentyFour;
}

// Writes -1 for the 24-hour clock, which hourClockOf reads back as TwentyFour because it is not 0.
std::int16_t hourClockNumber(HourClock clock) {
    return clock == HourClock::Twelve ? 0 : kSecondChoice;
}

LocalClockTime localClockTimeOf(std::int16_t value) {
    return value == 0 ? LocalClockTime::Local : LocalClockTime::Gmt;
}

std::int16_t localClockTimeNumber(LocalClockTime time) {
    return time == LocalClockTime::Local ? 0 : kSecondChoice;
}

// Each read call takes the next item, so the order of these statements is the file format. An item
// added, dropped or moved here needs the same change in configFileBytes, or the items after it
// land in the wrong settings.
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

    setup.localClockSeconds = onWhenOne(in.readInt());
    setup.smallClocks = onWhenOne(in.readInt());
    setup.smallLocalClock = onWhenOne(in.readInt());
    setup.autoChange = onWhenOne(in.readInt());
    setup.localDstNow = onWhenOne(in.readInt());

    setup.alarmSound = onWhenOne(in.readInt());
    setup.alarmOnTop = onWhenOne(in.readInt());
    setup.intervalSound = onWhenOne(in.readInt());
    setup.taskbarTime = onWhenOne(in.readInt());
    setup.savePositions = onWhenOne(in.readInt());
    setup.gmtDisplay = onWhenOne(in.readInt());

    setup.userProgram = in.readString();

    for (int item = 0; item < kColorItemCount; ++item) {
        // Text and back are checked one by one, so a pair can mix file and default: with text -1
        // and a valid back, the row times get green text on the back colour from the file.
        ColorPair& pair = setup.colorTable[item];
        pair.text = colorOr(in.readInt(), kDefaultColors[item].text);
        pair.back = colorOr(in.readInt(), kDefaultColors[item].back);
    }

    setup.hourMode = hourClockOf(in.readInt());
    setup.mainTimeFormat = formatWithin(in.readInt(), kLastTimeFormat);
    setup.mainDateFormat = formatWithin(in.readInt(), kLastDateFormat);

    setup.mainLocalSeconds = onWhenOne(in.readInt());
    setup.clockTimeFormat = formatWithin(in.readInt(), kLastTimeFormat);
    setup.clockDateFormat = formatWithin(in.readInt(), kLastDateFormat);

    setup.mainBold = onUnlessZero(in.readInt());
    setup.clockBold = onUnlessZero(in.readInt());
    setup.localClockTime = localClockTimeOf(in.readInt());
}

} // namespace

// A RecordReadError passes through to the caller, who then holds a mix of new and earlier values.
void readConfigFile(const std::string& path, SlotTable& slots, Setup& setup) {
    RecordLineReader in = RecordLineReader::fromFile(path);
    readAll(in, slots, setup);
}

void readConfigBytes(std::string_view bytes, SlotTable& slots, Setup& setup) {
    RecordLineReader in = RecordLineReader::fromBytes(bytes);
    readAll(in, slots, setup);
}

// Makes 20 slot lines, 4 lines of indexes, switches and the program, 8 colour lines and 3 closing
// lines, 35 in all. Values that are not switches or two-way choices go out as they stand, since
// range checks are done on reading.
std::string configFileBytes(const SlotTable& slots, const Setup& setup) {
    RecordLineWriter out;
    for (const LocationSlot& slot : slots.slot) {
        // The zone of a slot is not among these six items, so reading the file back leaves
        // slot.zone untouched.
        out.writeLine({slot.name, slot.standardOffset, slot.summerOffset, slot.dstStart,
                       slot.dstEnd, slot.dstRule});
    }
    out.writeLine({slots.localSlot, setup.taskbarSlot, setup.showInterval});
    out.writeLine({switchNumber(setup.localClockSeconds), switchNumber(setup.smallClocks),
                   switchNumber(setup.smallLocalClock), switchNumber(setup.autoChange),
                   switchNumber(setup.localDstNow)});
    out.writeLine({switchNumber(setup.alarmSound), switchNumber(setup.alarmOnTop),
                   switchNumber(setup.intervalSound), switchNumber(setup.taskbarTime),
                   switchNumber(setup.savePositions), switchNumber(setup.gmtDisplay)});
    out.writeLine({setup.userProgram});
    for (const ColorPair& pair : setup.colorTable) {
        out.writeLine({pair.text, pair.back});
    }
    out.writeLine({hourClockNumber(setup.hourMode), setup.mainTimeFormat, setup.mainDateFormat});
    out.writeLine(
        {switchNumber(setup.mainLocalSeconds), setup.clockTimeFormat, setup.clockDateFormat});
    out.writeLine({switchNumber(setup.mainBold), switchNumber(setup.clockBold),
                   localClockTimeNumber(setup.localClockTime)});
    return out.bytes();
}

// Fields not assigned here, such as the hour mode, the formats and localSlot, keep what the caller
// passed in.
void applyDefaultSetupFields(SlotTable& slots, Setup& setup) {
    for (LocationSlot& slot : slots.slot) {
        slot.name = "London";
        slot.standardOffset = 0;
        slot.summerOffset = 0;
        slot.dstStart = 0;
        slot.dstEnd = 0;
        slot.dstRule = kDstUk;
        // Clearing the zone keeps one set for the slot's former place from staying with London.
        slot.zone.clear();
    }
    setup.alarmSound = false;
    setup.intervalSound = false;
    setup.taskbarTime = true;
    setup.savePositions = true;
    setup.gmtDisplay = true;
    setup.userProgram.clear();
    setup.localClockTime = LocalClockTime::Local;
    applyDefaultColors(setup);
}

void applyDefaultColors(Setup& setup) {
    setup.colorTable = kDefaultColors;
}

} // namespace orvant
