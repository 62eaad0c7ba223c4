#include "locations/offset_figures.h"

#include <algorithm>
#include <cmath>

namespace orvant {

OffsetFigures offsetFigures(double offsetHours) {
    constexpr double kLimit = 9999;
    const double held = std::clamp(offsetHours, -kLimit, kLimit);
    const double whole = std::trunc(held);
    // Half-way minutes go to the even neighbour, as the system's integer conversion does.
    const double minutes = std::nearbyint((held - whole) * 60);
    return {static_cast<int>(whole), static_cast<int>(minutes)};
}

int clampFigure(int value, int low, int high) {
    return std::clamp(value, low, high);
}

} // namespace orvant
