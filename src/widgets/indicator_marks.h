#pragma once
// The marks of check boxes and option buttons, kept in sight under a dark desktop theme.

class QPalette;

namespace orvant {

// The palette check boxes and option buttons take from `desktop`: under a dark one their
// boxes are filled light enough to stand out from the window and to carry a dark mark; a
// light one is returned as it is.
QPalette indicatorPalette(const QPalette& desktop);

// Gives the application's check boxes and option buttons that palette; a window that fixes
// their colours itself keeps its own.
void fitIndicatorsToPalette();

} // namespace orvant
