#pragma once
// The about box's game of five pictures: where each stands, which are shown, and whether the
// closing picture (Picture3) answers clicks. A click on the moving picture (Picture4, or
// Picture5 standing in for it) moves them on; three clicks lead back to the opening layout.

#include <array>
#include <cstdint>

namespace orvant {

enum class PicturePlace : std::uint8_t { Left, Middle, Right, Bottom };

struct TwipsPoint {
    int left = 0;
    int top = 0;
};

// The top left corner of a place, in twips from the box's top left corner.
TwipsPoint placeTwips(PicturePlace place);

inline constexpr int kPictureCount = 5;

struct PictureLayout {
    // Indexed 0 to 4 for Picture1 to Picture5.
    std::array<PicturePlace, kPictureCount> place{};
    std::array<bool, kPictureCount> shown{};
    bool picture3Enabled = false;
};

// Picture1 left, Picture3 middle (enabled), Picture2 right, Picture4 and Picture5 at the
// bottom with Picture5 hidden.
PictureLayout openingLayout();
// The layout after a click on Picture4 or Picture5, chosen by where Picture4 stands.
PictureLayout afterMovingPictureClick(const PictureLayout& layout);

} // namespace orvant
