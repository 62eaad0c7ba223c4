#pragma once
// Palette colours on widgets: a label's text and background, or a window's background.

#include "widgets/palette.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace orvant {

inline QColor paletteColor(PaletteIndex index) {
    const Rgb rgb = paletteRgb(index);
    return {rgb.red, rgb.green, rgb.blue};
}

inline void paintWidget(QWidget* widget, PaletteIndex text, PaletteIndex back) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, paletteColor(text));
    palette.setColor(QPalette::Window, paletteColor(back));
    widget->setPalette(palette);
}

} // namespace orvant
