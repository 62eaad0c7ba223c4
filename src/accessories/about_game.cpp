/*
 * Keeps the rules of the picture game as plain functions without widgets or stored state: a layout
 * goes in and the next one comes out.
 */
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
    // Placed after the switch, so that every path returns a value.
    return {2130, 4800};
}

PictureLayout openingLayout() {
    return PictureLayout{
        {Left, Right, Middle, Bottom, Bottom}, {true, true, true, true, false}, true};
}

PictureLayout afterMovingPictureClick(const PictureLayout& layout) {
    const PicturePlace standIn = layout.place[kStandInClock];
    switch (layout.place[kMovingClock]) {
    case Bottom:
        return PictureLayout{
            {Right, Middle, Bottom, Left, standIn}, {true, true, true, true, false}, false};
    case Left:
        return PictureLayout{{Bottom, Middle, Left, Right, standIn},
                             {true, true, true, true, layout.shown[kStandInClock]},
                             false};
    case Right:
        return PictureLayout{
            {Left, Right, Middle, Bottom, Bottom}, {true, true, true, false, true}, true};
    case Middle:
        break;
    }
    return layout; // the moving clock never stands in the middle
}

} // namespace orvant
