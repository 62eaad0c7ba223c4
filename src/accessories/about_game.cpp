#include "accessories/about_game.h"

namespace orvant {

using enum PicturePlace;

TwipsPoint placeTwips(PicturePlace place) {
    switch (place) {
    case Left:
        return {1070, 240};
    case Middle:
        return {2130, 240};
    case Right:
        return {3230, 240};
    case Bottom:
        break;
    }
    return {2130, 4800};
}

PictureLayout openingLayout() {
    return PictureLayout{
        {Left, Right, Middle, Bottom, Bottom}, {true, true, true, true, false}, true};
}

PictureLayout afterMovingPictureClick(const PictureLayout& layout) {
    const PicturePlace picture5 = layout.place[4];
    switch (layout.place[3]) {
    case Bottom:
        return PictureLayout{
            {Right, Middle, Bottom, Left, picture5}, {true, true, true, true, false}, false};
    case Left:
        return PictureLayout{{Bottom, Middle, Left, Right, picture5},
                             {true, true, true, true, layout.shown[4]},
                             false};
    case Right:
        return PictureLayout{
            {Left, Right, Middle, Bottom, Bottom}, {true, true, true, false, true}, true};
    case Middle:
        break;
    }
    return layout; // Picture4 never stands in the middle
}

} // namespace orvant
