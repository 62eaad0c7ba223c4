#pragma once
// The fixed 16-colour palette that every user-chosen colour indexes.

#include "program/setup.h"

#include <array>
#include <cstdint>

namespace orvant {

struct Rgb {
    std::uint8_t red, green, blue;
};

inline constexpr std::array<Rgb, kPaletteSize> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// An index outside the palette (never stored, but guarded) shows black.
inline Rgb paletteRgb(PaletteIndex index) {
    return index >= 0 && index < kPaletteSize ? kPalette[static_cast<std::size_t>(index)]
                                              : kPalette[0];
}

} // namespace orvant
