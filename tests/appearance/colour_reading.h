#pragma once
// How a widget's colours read, and the same reading for palette numbers through the palette as
// the tests write it down (support/palette_rgb.h).

#include "support/palette_rgb.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace orvant::test {

inline QString rgbName(const QColor& color) {
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// "text on back" as the widget paints them, in red,green,blue.
inline QString colorsOf(const QWidget* widget) {
    const QPalette& palette = widget->palette();
    return rgbName(palette.color(QPalette::WindowText)) + " on " +
           rgbName(palette.color(QPalette::Window));
}

inline QString backOf(const QWidget* widget) {
    return rgbName(widget->palette().color(QPalette::Window));
}

// The same reading for palette numbers, through the written-down table.
inline QString expectedColors(int text, int back) {
    return rgbName(expectedRgb(text)) + " on " + rgbName(expectedRgb(back));
}

inline QString expectedBack(int back) {
    return rgbName(expectedRgb(back));
}

} // namespace orvant::test
