#pragma once
// The clock windows' fixed sizes, in twips and points, for the two sizes each kind comes in.

#include <cstdint>

namespace orvant {

// Clocks 1 to 8: two labels W by H, the time line overlapping the name line by 10 twips.
struct SeparateClockSize {
    int labelWidth;
    int labelHeight;
    double fontPoints;
    int windowWidth() const { return labelWidth; }
    int windowHeight() const { return 2 * labelHeight - 10; }
    int timeTop() const { return labelHeight - 10; }
};

inline constexpr SeparateClockSize kSmallSeparateClock{1755, 255, 8.25};
inline constexpr SeparateClockSize kNormalSeparateClock{2085, 285, 9.75};

inline const SeparateClockSize& separateClockSize(bool smallClocks) {
    return smallClocks ? kSmallSeparateClock : kNormalSeparateClock;
}

// The local/GMT clock, by its "Small Size" box.
struct LocalClockSize {
    int titleHeight;
    int baseHeight;
    int width;
    double fontPoints;
    int timeLeft;
    // Window height without the title line.
    int bareHeight;
};

inline constexpr LocalClockSize kSmallLocalClock{265, 310, 2370, 8.25, 1330, 310 - 20};
inline constexpr LocalClockSize kNormalLocalClock{300, 315, 2720, 9.75, 1570, 315 + 10};

inline const LocalClockSize& localClockSize(bool small) {
    return small ? kSmallLocalClock : kNormalLocalClock;
}

namespace localclock {
inline constexpr int kDateLeft = 60;
inline constexpr int kTitleTop = 50;
inline constexpr int kLinesTopWithTitle = 300;
inline constexpr int kLinesTopBare = 30;
inline constexpr int kFramesTop = 650;
// The window's height with the panel out: after a double-click on the time, while "Enable
// Clocks" shows, and after "Clocks Done".
inline constexpr int kPanelHeight = 4790;
inline constexpr int kEnableClocksHeight = 4850;
inline constexpr int kClocksDoneHeight = 4750;
inline constexpr int kControlFrameWidth = 2385;
inline constexpr int kClockFrameWidth = 2175;
} // namespace localclock

} // namespace orvant
