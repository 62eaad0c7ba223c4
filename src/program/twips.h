#pragma once
// Window geometry is kept in twips, 15 to a logical pixel whatever the screen's real density,
// in the 16-bit fields of the layout file.

#include "program/layout_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvant {

inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// Within what a 16-bit field holds.
inline std::int16_t pixelsToTwips(int pixels) {
    const long value = std::lround(static_cast<double>(pixels) * kTwipsPerPixel);
    return static_cast<std::int16_t>(std::clamp<long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// A stored place or size takes a window's pixels only when they differ from what it was placed
// at, so that twips that fall between two pixels survive a save unchanged.
inline void rememberPixels(std::int16_t& storedTwips, int windowPixels) {
    if (twipsToPixels(storedTwips) != windowPixels) {
        storedTwips = pixelsToTwips(windowPixels);
    }
}

} // namespace orvant
