#pragma once
// The about box's five 32 x 32 pictures, drawn by the program: a globe, a bell, the closing
// picture (a red button with a white cross), and the moving picture, a clock face, which
// Picture5 stands in for with its hands moved on.

#include <QPixmap>

namespace orvant {

inline constexpr int kAboutPictureSize = 32;

// Picture `number`, 1 to 5.
QPixmap aboutPicture(int number);

} // namespace orvant
