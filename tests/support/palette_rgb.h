#pragma once
// The palette as written down once more, colour by colour, so that the colours a widget shows
// are checked against it rather than against the program's own table.

#include "program/palette_colours.h"

#include <QColor>
#include <array>

namespace orvant::test {

inline const std::array<QColor, kPaletteSize> kExpectedRgb{{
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

inline QColor expectedRgb(int colour) {
    return kExpectedRgb.at(static_cast<std::size_t>(colour));
}

} // namespace orvant::test
