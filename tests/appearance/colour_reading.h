#pragma once
// The palette as written down once more, number by number, so that the colours a widget shows
// are checked against it rather than against the program's own table; and how a widget's
// colours read.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <array>

namespace orvant::test {

inline const std::array<QColor, 16> kExpectedRgb{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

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
    return rgbName(kExpectedRgb.at(static_cast<std::size_t>(text))) + " on " +
           rgbName(kExpectedRgb.at(static_cast<std::size_t>(back)));
}

inline QString expectedBack(int back) {
    return rgbName(kExpectedRgb.at(static_cast<std::size_t>(back)));
}

} // namespace orvant::test
