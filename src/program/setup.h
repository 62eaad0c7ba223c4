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

// How the times are shown: with a.m./p.m. or in 24 hours.
enum class HourClock { Twelve, TwentyFour };
// What the local clock window shows: the local row's time or GMT.
enum class LocalClockTime { Local, Gmt };

struct Setup {
    std::int16_t taskbarSlot = 0;
    std::int16_t showInterval = 0;
    bool localClockSeconds = false;
    bool smallClocks = false;
    bool smallLocalClock = false;
    // The local row's summer-time change is taken without the notice.
    bool autoChange = false;
    // The local row's summer-time state as last acknowledged: in summer time.
    bool localDstNow = false;
    bool alarmSound = false;
    bool alarmOnTop = false;
    bool intervalSound = false;
    bool taskbarTime = false;
    bool savePositions = false;
    bool gmtDisplay = false;
    std::string userProgram;
    ColorTable colorTable{};
    HourClock hourMode = HourClock::Twelve;
    std::int16_t mainTimeFormat = 0;
    std::int16_t mainDateFormat = 0;
    bool mainLocalSeconds = false;
    std::int16_t clockTimeFormat = 0;
    std::int16_t clockDateFormat = 0;
    bool mainBold = false;
    bool clockBold = false;
    LocalClockTime localClockTime = LocalClockTime::Local;
    friend bool operator==(const Setup&, const Setup&) = default;
};

} // namespace orvant
