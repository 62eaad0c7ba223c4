#include "widgets/palette_color.h"

#include "widgets/palette.h"

#include <QPalette>
#include <QWidget>

namespace orvant {

QColor paletteColor(PaletteIndex index) {
    const Rgb rgb = paletteRgb(index);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void paintColors(QWidget& widget, PaletteIndex text, PaletteIndex back) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, paletteColor(text));
    palette.setColor(QPalette::Text, paletteColor(text));
    palette.setColor(QPalette::ButtonText, paletteColor(text));
    palette.setColor(QPalette::Window, paletteColor(back));
    palette.setColor(QPalette::Base, paletteColor(back));
    // Option buttons and closed drop-down lists paint their background in the button colour.
    palette.setColor(QPalette::Button, paletteColor(back));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void paintText(QWidget& widget, PaletteIndex text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, paletteColor(text));
    widget.setPalette(palette);
}

void paintWindow(QWidget& widget, PaletteIndex text, PaletteIndex back) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, paletteColor(text));
    palette.setColor(QPalette::Window, paletteColor(back));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void paintLightPanel(QWidget& widget, const QColor& back) {
    // Qt works out every other role from these two, black text on white fields for a light
    // background.
    widget.setPalette(QPalette(back, back));
    widget.setAutoFillBackground(true);
}

} // namespace orvant
