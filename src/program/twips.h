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

} // namespace orvant
