#pragma once
// The lower half of both colour dialogs: the pair being edited as a large square in the
// background colour with a small one in the text colour inside it, the prompt naming what a
// palette click sets, and the palette squares. A click on the small square chooses the text
// colour, one around it the background; the choice is the program's paletteTarget, which both
// colour dialogs share.

#include "program/palette_colours.h"

#include <QWidget>
#include <cstdint>

class QLabel;

namespace orvant {

class ClickLabel;
class PaletteSquares;

class ColorChoice : public QWidget {
    Q_OBJECT
public:
    ColorChoice(PaletteTarget& paletteTarget, QWidget* parent);

    void chooseText();
    void chooseBackground();
    // The prompt after paletteTarget, which the other colour dialog may have changed.
    void showTarget();
    // Whether a palette click now sets the text colour.
    bool textChosen() const { return paletteTarget_ == PaletteTarget::Text; }

    void fillText(PaletteIndex color);
    void fillBack(PaletteIndex color);
    // Every palette square in its colour.
    void fillPalette();

signals:
    // Palette square `color` was clicked.
    void paletteClicked(int color);

private:
    PaletteTarget& paletteTarget_;
    ClickLabel* backgroundSquare_ = nullptr;
    ClickLabel* textSquare_ = nullptr;
    QLabel* targetPrompt_ = nullptr;
    PaletteSquares* paletteSquares_ = nullptr;
};

} // namespace orvant
