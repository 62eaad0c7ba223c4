#pragma once
// An offset in hours as the dialogs show it: whole hours truncated toward zero, and the rest
// as minutes rounded to the nearest whole number, each with its own sign (-3.5 is -3 and -30).

namespace orvant {

struct OffsetFigures {
    int hours = 0;
    int minutes = 0;
};

// Offsets beyond a day are no real zone's; they are held to +-9999 hours so any figure fits.
OffsetFigures offsetFigures(double offsetHours);

// A figure held within [low, high], for the scroll bars.
int clampFigure(int value, int low, int high);

} // namespace orvant
