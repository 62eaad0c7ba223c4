#pragma once
// The settings record kept in the configuration file, beside the slot table.

#include "program/palette_colours.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvant {

struct ColorPair {
    PaletteIndex text = kBlack;
    PaletteIndex back = kBlack;
    friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

// Items of the main window's colour table.
enum ColorItem : int {
    kColorWindow = 0,
    kColorSystemTime = 1,
    kColorRowName = 2,
    kColorRowTime = 3,
    kColorTaskbarName = 4,
    kColorTaskbarTime = 5,
    kColorLocalName = 6,
    kColorLocalTime = 7,
};
inline constexpr int kColorItemCount = 8;
using ColorTable = std::array<ColorPair, kColorItemCount>;

// The last choices of the time formats (09:15, 9:15, 09:15:32, 9:15:32) and of the date
// formats (07 Jan, 7 Jan, no date).
inline constexpr std::int16_t kLastTimeFormat = 3;
inline constexpr std::int16_t kLastDateFormat = 2;

struct Setup {
    std::int16_t taskbarSlot = 0;
    std::int16_t showInterval = 0;
    std::int16_t localClockSeconds = 0;
    std::int16_t smallClocks = 0;
    std::int16_t smallLocalClock = 0;
    // 1: the local row's summer-time change is taken without the notice.
    std::int16_t autoChange = 0;
    // The local row's summer-time state as last acknowledged (1 summer time).
    std::int16_t localDstNow = 0;
    std::int16_t alarmSound = 0;
    std::int16_t alarmOnTop = 0;
    std::int16_t intervalSound = 0;
    std::int16_t taskbarTime = 0;
    std::int16_t savePositions = 0;
    std::int16_t gmtDisplay = 0;
    std::string userProgram;
    ColorTable colorTable{};
    std::int16_t hourMode = 0; // 0 = 12-hour clock, -1 = 24-hour clock
    std::int16_t mainTimeFormat = 0;
    std::int16_t mainDateFormat = 0;
    std::int16_t mainLocalSeconds = 0;
    std::int16_t clockTimeFormat = 0;
    std::int16_t clockDateFormat = 0;
    std::int16_t mainBold = 0;
    std::int16_t clockBold = 0;
    std::int16_t localClockGmt = 0; // 0 local, -1 GMT
    friend bool operator==(const Setup&, const Setup&) = default;
};

} // namespace orvant
