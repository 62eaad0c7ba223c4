#pragma once
// What "Save Setup" last wrote, or start-up last read: quitting asks whether to save exactly
// when the settings now differ from it. Window places are not settings here.

#include "program/layout_state.h"

#include <array>
#include <string>

namespace orvant {

// The layout's share of the settings: which clocks show, which windows stay on top, the local
// clock's city and the clocks' colours.
struct LayoutChoices {
    std::array<bool, kClockWindowCount> clockShown{};
    std::array<bool, kClockWindowCount + 1> stayOnTop{};
    bool localClockCity = false;
    ClockArray clockTextColor{};
    ClockArray clockBackColor{};
    friend bool operator==(const LayoutChoices&, const LayoutChoices&) = default;
};

inline LayoutChoices layoutChoicesOf(const LayoutState& layout) {
    return {layout.clockShown, layout.stayOnTop, layout.localClockCity, layout.clockTextColor,
            layout.clockBackColor};
}

struct SavedSetup {
    // The configuration file's bytes and those of the rows' zones beside it.
    std::string configuration;
    LayoutChoices layout;
};

} // namespace orvant
