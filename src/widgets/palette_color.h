#pragma once
// Palette colours on widgets: a PaletteIndex as a QColor, and a widget's text and background
// painted from the palette.

#include "program/setup.h"

#include <QColor>

class QWidget;

namespace orvant {

QColor paletteColor(PaletteIndex index);

// Text and background from the palette; the background is filled.
void paintColors(QWidget& widget, PaletteIndex text, PaletteIndex back);
void paintText(QWidget& widget, PaletteIndex text);

} // namespace orvant
