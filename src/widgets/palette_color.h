#pragma once
// Palette colours on widgets: a PaletteIndex as a QColor, and a widget's text and background
// painted from the palette.

#include "program/palette_colours.h"

#include <QColor>

class QWidget;

namespace orvant {

QColor paletteColor(PaletteIndex index);

// Text and background from the palette; the background is filled.
void paintColors(QWidget& widget, PaletteIndex text, PaletteIndex back);
void paintText(QWidget& widget, PaletteIndex text);
// A window whose background is fixed gets its text colour with it, so that a dark desktop
// theme cannot put light text on it; its buttons and fields keep the desktop's colours.
void paintWindow(QWidget& widget, PaletteIndex text, PaletteIndex back);
// A whole light palette around a fixed background: text, fields, buttons and the marks of
// check boxes and option buttons all made for it, whatever the desktop's theme.
void paintLightPanel(QWidget& widget, const QColor& back);

} // namespace orvant
