#include "platform/help_colours.h"

#include <QColor>
#include <QPalette>

namespace orvant {

namespace {

QColor between(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

QString helpStyleSheet(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    // Headings halfway between the text and the accent colour: tinted, and as far from the
    // page as the text is, light or dark.
    const QColor heading = between(text, palette.color(QPalette::Highlight));
    const QColor tableHead =
        between(palette.color(QPalette::Base), palette.color(QPalette::Button));
    const QColor aside = between(text, palette.color(QPalette::Base));
    return QStringLiteral("h1, h2 { color: %1; }\n"
                          "th { color: %2; background: %3; }\n"
                          ".see { color: %4; }\n")
        .arg(heading.name(), text.name(), tableHead.name(), aside.name());
}

} // namespace orvant
