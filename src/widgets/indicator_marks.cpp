#include "widgets/indicator_marks.h"

#include <QApplication>
#include <QPalette>

namespace orvant {

namespace {

// A dark theme fills the boxes almost in the window's colour and draws the mark in a grey of
// the text colour: an empty box is hard to find and a chosen one hard to tell from it.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

} // namespace

QPalette indicatorPalette(const QPalette& desktop) {
    if (!isDark(desktop)) {
        return desktop;
    }
    QPalette palette = desktop;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(0xA8, 0xA8, 0xA8));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0x60, 0x60, 0x60));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x30, 0x30, 0x30));
    return palette;
}

void fitIndicatorsToPalette() {
    const QPalette marks = indicatorPalette(QApplication::palette());
    for (const char* kind : {"QCheckBox", "QRadioButton"}) {
        QApplication::setPalette(marks, kind);
    }
}

} // namespace orvant
