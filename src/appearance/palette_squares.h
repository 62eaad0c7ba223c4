#pragma once
// The sixteen squares of the colour palette, in two rows of eight, as both colour dialogs show
// them; a click on square k chooses palette colour k.

#include "program/setup.h"

#include <QWidget>
#include <array>

namespace orvant {

class ClickLabel;

class PaletteSquares : public QWidget {
    Q_OBJECT
public:
    explicit PaletteSquares(QWidget* parent);

    // col[k] is filled with palette colour k.
    std::array<ClickLabel*, kPaletteSize> col{};

    // Fills every square with its colour.
    void fill();

signals:
    void squareClicked(int index);
};

} // namespace orvant
