#pragma once
// The sixteen squares of the colour palette, in two rows of eight, as both colour dialogs show
// them; a click on square k chooses palette colour k.

#include "program/palette_colours.h"

#include <QWidget>
#include <array>

namespace orvant {

class ClickLabel;

class PaletteSquares : public QWidget {
    Q_OBJECT
public:
    explicit PaletteSquares(QWidget* parent);

    // Fills every square with its colour.
    void fill();

signals:
    void squareClicked(int index);

private:
    // squares_[k] is filled with palette colour k.
    std::array<ClickLabel*, kPaletteSize> squares_{};
};

} // namespace orvant
