/*
 * Maps LayoutState to a binary file of 16-bit fields at fixed offsets, low byte first.
 * forEachField is the one list of fields and offsets; reading and writing each pass it a visitor,
 * and the type of the field picks the matching readField or writeField. Reading changes only
 * fields whose bytes are there, and writing overlays the fields on the existing bytes.
 */
#include "storage/layout_file.h"

#include "program/palette_colours.h"

#include <cstdint>

namespace orvant {

namespace {

constexpr std::size_t kMainTopOffset = 0;
constexpr std::size_t kMainLeftOffset = 2;
constexpr std::size_t kMainWidthOffset = 4;
constexpr std::size_t kMainHeightOffset = 6;
constexpr std::size_t kMainStateOffset = 8;
constexpr std::size_t kMainOnTopOffset = 10;
// This offset is odd: the field takes bytes 59 and 60. Fields are put together byte by byte, so
// alignment does not matter.
constexpr std::size_t kLocalClockCityOffset = 59;
constexpr std::size_t kClockGroupsOffset = 80;
constexpr std::size_t kClockGroupSize = 12;

constexpr PaletteIndex kDefaultClockText = kBlack;
constexpr PaletteIndex kDefaultClockBack = kLightGrey;

constexpr std::size_t groupOffset(int clock) {
    // The groups follow each other without gaps: clock 0 starts at 80, clock 2 at 80 + 12 * 2 =
    // 104, and its last field takes bytes 114 and 115.
    return kClockGroupsOffset + kClockGroupSize * static_cast<std::size_t>(clock);
}

// Reads the field at `offset` into `field` when both its bytes are there.
void readField(std::string_view bytes, std::size_t offset, std::int16_t& field) {
    if (offset + 2 > bytes.size()) {
        return;
    }
    const auto low = static_cast<std::uint8_t>(bytes[offset]);
    const auto high = static_cast<std::uint8_t>(bytes[offset + 1]);
    // Bytes F4 01 give 0x01F4 = 500, and FF FF gives -1.
    field = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Unlike readField this does not check the length, so `bytes` must already reach past offset + 1.
void writeField(std::string& bytes, std::size_t offset, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<char>(bits & 0xFF);
    bytes[offset + 1] = static_cast<char>(bits >> 8);
}

// The flags and the window state are 1 or 0 in the file; read back, only 1 sets them.
void readField(std::string_view bytes, std::size_t offset, bool& flag) {
    // Starting from the current flag lets a field that lies past the end of the file keep its
    // value.
    std::int16_t value = flag ? 1 : 0;
    readField(bytes, offset, value);
    flag = value == 1;
}

void readField(std::string_view bytes, std::size_t offset, MainWindowState& state) {
    bool minimised = state == MainWindowState::Minimised;
    readField(bytes, offset, minimised);
    state = minimised ? MainWindowState::Minimised : MainWindowState::Normal;
}

void writeField(std::string& bytes, std::size_t offset, bool flag) {
    // The cast picks the 16-bit overload; a plain int would fit that one and the bool one equally
    // well, and the call would not compile.
    writeField(bytes, offset, static_cast<std::int16_t>(flag ? 1 : 0));
}

void writeField(std::string& bytes, std::size_t offset, MainWindowState state) {
    // The comparison gives a bool, so the bool overload writes the state.
    writeField(bytes, offset, state == MainWindowState::Minimised);
}

std::int16_t colourOrDefault(std::int16_t colour, std::int16_t fallback) {
    return colour >= 0 && colour < kPaletteSize ? colour : fallback;
}

// Calls visit(offset, field) for every field of the file; `Layout` is LayoutState or its const.
template <typename Layout, typename Visit> void forEachField(Layout& layout, Visit visit) {
    visit(kMainTopOffset, layout.mainTop);
    visit(kMainLeftOffset, layout.mainLeft);
    visit(kMainWidthOffset, layout.mainWidth);
    visit(kMainHeightOffset, layout.mainHeight);
    visit(kMainStateOffset, layout.mainWindowState);
    // The main window shares the stayOnTop array with the clocks, so its index must differ from
    // each clock's.
    visit(kMainOnTopOffset, layout.stayOnTop[kMainWindowTopIndex]);
    visit(kLocalClockCityOffset, layout.localClockCity);
    for (int i = 0; i < kClockWindowCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::size_t group = groupOffset(i);
        visit(group + 0, layout.clockShown[k]);
        visit(group + 2, layout.clockTop[k]);
        visit(group + 4, layout.clockLeft[k]);
        visit(group + 6, layout.clockTextColor[k]);
        visit(group + 8, layout.clockBackColor[k]);
        visit(group + 10, layout.stayOnTop[k]);
    }
}

} // namespace

LayoutState defaultLayout() {
    LayoutState layout;
    // Fields not set here, such as mainWindowState, keep the values LayoutState starts with.
    layout.mainTop = 500;
    layout.mainLeft = 500;
    layout.mainWidth = 4050;
    layout.mainHeight = 5500;
    layout.stayOnTop[kMainWindowTopIndex] = false;
    for (int i = 0; i < kClockWindowCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        layout.clockShown[k] = true;
        layout.clockTop[k] = 400;
        layout.clockLeft[k] = 400;
        layout.clockTextColor[k] = kDefaultClockText;
        layout.clockBackColor[k] = kDefaultClockBack;
        layout.stayOnTop[k] = true;
    }
    layout.localClockCity = true;
    return layout;
}

bool readLayoutBytes(std::string_view bytes, LayoutState& layout) {
    // Checked before any field is stored, so on false the layout is unchanged.
    if (bytes.size() < kLayoutMinimumSize) {
        return false;
    }
    forEachField(layout, [&](std::size_t offset, auto& field) { readField(bytes, offset, field); });
    // Runs after all fields are read, so it also corrects a bad colour the caller's layout already
    // held where the file had none.
    for (std::size_t k = 0; k < kClockWindowCount; ++k) {
        layout.clockTextColor[k] = colourOrDefault(layout.clockTextColor[k], kDefaultClockText);
        layout.clockBackColor[k] = colourOrDefault(layout.clockBackColor[k], kDefaultClockBack);
    }
    return true;
}

std::string layoutFileBytes(const LayoutState& layout, std::string existing) {
    // A shorter file is padded with zero bytes so that the writes stay in bounds; a longer one
    // keeps its length. Bytes that belong to no field, such as 12 to 58, are passed through.
    if (existing.size() < kLayoutFileSize) {
        existing.resize(kLayoutFileSize, '\0');
    }
    forEachField(layout, [&](std::size_t offset, const auto& field) {
        writeField(existing, offset, field);
    });
    return existing;
}

} // namespace orvant
