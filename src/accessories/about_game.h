#pragma once
// The about box's game of five pictures: where each stands, which are shown, and whether the
// closing picture answers clicks. A click on the moving clock (or the clock standing in for it)
// moves them on; three clicks lead back to the opening layout.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvant {

enum class PicturePlace : std::uint8_t { Left, Middle, Right, Bottom };

// The five pictures, as a layout indexes them; their objectNames are Picture1 to Picture5.
enum AboutPicture : std::size_t {
    kGlobePicture = 0,   // only stands about
    kBellPicture = 1,    // only stands about
    kClosingPicture = 2, // closes the box while it is enabled
    kMovingClock = 3,    // moves the pictures on
    kStandInClock = 4,   // the moving clock with its hands moved on, standing in for it
};

struct TwipsPoint {
    int left = 0;
    int top = 0;
};

// The top left corner of a place, in twips from the box's top left corner.
TwipsPoint placeTwips(PicturePlace place);

inline constexpr int kPictureCount = 5;

struct PictureLayout {
    // Indexed by AboutPicture.
    std::array<PicturePlace, kPictureCount> place{};
    std::array<bool, kPictureCount> shown{};
    bool closingPictureEnabled = false;
};

// The globe left, the closing picture in the middle (enabled), the bell right, both clocks at
// the bottom with the stand-in hidden.
PictureLayout openingLayout();
// The layout after a click on the moving clock or its stand-in, chosen by where the moving
// clock stands.
PictureLayout afterMovingPictureClick(const PictureLayout& layout);

} // namespace orvant
