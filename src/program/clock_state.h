#pragma once
// The separate clocks' share of the program state: the drag under way, whether only the
// stay-on-top windows show, and the news of each clock window made.

#include "program/new_clock_windows.h"

#include <cstdint>

namespace orvant {

struct ClockState {
    // Twips from the dragged window's top-left corner to the cursor when the drag began; one
    // drag at a time for all clock windows.
    std::int16_t dragOffsetX = 0;
    std::int16_t dragOffsetY = 0;
    // 1 while only the windows that stay on top are shown.
    std::int16_t topOnlyMode = 0;
    // Connected to by the orchestration, which answers the local clock's requests.
    NewClockWindows newWindows;
};

} // namespace orvant
