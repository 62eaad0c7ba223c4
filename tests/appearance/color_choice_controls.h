#pragma once
// The controls both colour dialogs share (appearance/color_choice.h), by their names: the
// palette squares, the text and background squares and the prompt.

#include "support/find_control.h"
#include "widgets/click_label.h"

#include <QLabel>
#include <QString>

namespace orvant::test {

inline ClickLabel* paletteSquare(const QWidget* dialog, int colour) {
    return control<ClickLabel>(dialog, QStringLiteral("col%1").arg(colour));
}

inline ClickLabel* textSquare(const QWidget* dialog) {
    return control<ClickLabel>(dialog, QStringLiteral("textfarbe"));
}

inline ClickLabel* backgroundSquare(const QWidget* dialog) {
    return control<ClickLabel>(dialog, QStringLiteral("hintergrund"));
}

// What a palette click sets: "Text Color" or "Background Color".
inline QString targetPrompt(const QWidget* dialog) {
    return control<QLabel>(dialog, QStringLiteral("colorwahl"))->text();
}

} // namespace orvant::test
