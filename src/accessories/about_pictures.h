#pragma once
// The about box's five 32 x 32 pictures, drawn by the program: a globe, a bell, the closing
// picture (a red button with a white cross), and the moving clock, a clock face, with its
// stand-in, the same face with its hands moved on.

#include "accessories/about_game.h"

#include <QPixmap>

namespace orvant {

inline constexpr int kAboutPictureSize = 32;

QPixmap aboutPicture(AboutPicture picture);

} // namespace orvant
