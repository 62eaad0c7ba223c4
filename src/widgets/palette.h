#pragma once
// The red, green and blue of each of the sixteen palette colours (program/palette_colours.h).

#include "program/palette_colours.h"

#include <array>
#include <cstdint>

namespace orvant {

struct Rgb {
    std::uint8_t red, green, blue;
};

// In the order of PaletteColour.
inline constexpr std::array<Rgb, kPaletteSize> kPalette{{
    {0, 0, 0},       // kBlack
    {0, 0, 128},     // kDarkBlue
    {0, 128, 0},     // kDarkGreen
    {0, 128, 128},   // kDarkCyan
    {128, 0, 0},     // kDarkRed
    {128, 0, 128},   // kDarkMagenta
    {128, 128, 0},   // kDarkYellow
    {192, 192, 192}, // kLightGrey
    {128, 128, 128}, // kDarkGrey
    {0, 0, 255},     // kBlue
    {0, 255, 0},     // kGreen
    {0, 255, 255},   // kCyan
    {255, 0, 0},     // kRed
    {255, 0, 255},   // kMagenta
    {255, 255, 0},   // kYellow
    {255, 255, 255}, // kWhite
}};

// An index outside the palette (never stored, but guarded) shows black.
inline Rgb paletteRgb(PaletteIndex index) {
    return index >= 0 && index < kPaletteSize ? kPalette[static_cast<std::size_t>(index)]
                                              : kPalette[0];
}

} // namespace orvant
