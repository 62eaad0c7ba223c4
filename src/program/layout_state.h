#pragma once
// Where the windows stand between runs: the main window's place and state, and for each of the
// nine clock windows whether it is enabled, its place, colours and stay-on-top mark. Kept in
// the layout file; places are in twips, 15 to a logical pixel.

#include <array>
#include <cstdint>

namespace orvant {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClockWindowCount = 9;   // 0 = local/GMT clock, 1..8 separate clocks
inline constexpr int kMainWindowTopIndex = 9; // stayOnTop's entry for the main window

enum class MainWindowState { Normal, Minimised };

// The main window's place on an arranged desktop, twips.
inline constexpr std::int16_t kArrangedMainTop = 1300;
inline constexpr std::int16_t kArrangedMainLeft = 2350;
inline constexpr std::int16_t kArrangedMainWidth = 4000;
inline constexpr std::int16_t kArrangedMainHeight = 4725;

using ClockArray = std::array<std::int16_t, kClockWindowCount>;

struct LayoutState {
    // Until a layout file is read, the main window opens where an arranged desktop puts it.
    std::int16_t mainTop = kArrangedMainTop;
    std::int16_t mainLeft = kArrangedMainLeft;
    std::int16_t mainWidth = kArrangedMainWidth;
    std::int16_t mainHeight = kArrangedMainHeight;
    MainWindowState mainWindowState = MainWindowState::Normal;
    std::array<bool, kClockWindowCount + 1> stayOnTop{};
    // The local clock shows the local row's city in its title.
    bool localClockCity = false;

    std::array<bool, kClockWindowCount> clockShown{};
    ClockArray clockTop{};
    ClockArray clockLeft{};
    ClockArray clockTextColor{};
    ClockArray clockBackColor{};

    friend bool operator==(const LayoutState&, const LayoutState&) = default;
};

} // namespace orvant
