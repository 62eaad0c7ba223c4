#pragma once
// Drawing the main window: its texts, fonts and colours from the program's state.

#include "core/date_pattern.h"

namespace orvant {

class Program;

// The month and weekday names of the installed translation, English without one.
DateNames translatedDateNames();
// applyFonts, then every pattern element from the format settings and the translation's
// month and weekday names.
void buildFormatPatterns(Program& program);
// The local/GMT clock when it is on, both header labels (also the hidden one) and the twelve
// row times.
void drawMainTimes(Program& program);
// Bold or normal fonts of the rows and of clocks 1 to 8.
void applyFonts(Program& program);
// Ordinary, local and taskbar colours of the twelve rows.
void applyRowColors(Program& program);
// The window background and the system-time and GMT labels.
void applyWindowColors(Program& program);

} // namespace orvant
