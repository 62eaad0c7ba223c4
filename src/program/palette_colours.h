#pragma once
// The sixteen colours of the fixed palette by name. Every colour the user chooses, and every
// colour the files store, is one of these numbers: the enum's values are the indexes the
// configuration and layout files hold, so they never change. widgets/palette.h gives each its
// red, green and blue.

#include <cstdint>

namespace orvant {

// A colour number 0..15 of the palette, as the files store it.
using PaletteIndex = std::int16_t;

enum PaletteColour : PaletteIndex {
    kBlack = 0,
    kDarkBlue = 1,
    kDarkGreen = 2,
    kDarkCyan = 3,
    kDarkRed = 4,
    kDarkMagenta = 5,
    kDarkYellow = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kBlue = 9,
    kGreen = 10,
    kCyan = 11,
    kRed = 12,
    kMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

inline constexpr int kPaletteSize = kWhite + 1;

// What a click on a palette square sets in the colour dialogs.
enum class PaletteTarget { Background, Text };

} // namespace orvant
