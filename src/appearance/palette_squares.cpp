/*
 * Lays out one clickable square for each palette index and reports a click by that index; the
 * squares are painted on construction and again whenever fill() is called.
 */
#include "appearance/palette_squares.h"

#include "appearance/color_dialog_look.h"
#include "widgets/click_label.h"
#include "widgets/palette_color.h"

#include <QGridLayout>

namespace orvant {

namespace {

constexpr int kSquareSize = 22;
constexpr int kSquaresPerRow = 8;

} // namespace

PaletteSquares::PaletteSquares(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("palette"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    for (int k = 0; k < kPaletteSize; ++k) {
        ClickLabel* square = pressableLabel(this, QStringLiteral("col%1").arg(k));
        square->setFixedSize(kSquareSize, kSquareSize);
        square->setFrameShape(QFrame::Box);
        // Fills row by row: index 10 goes to row 10 / 8 = 1, column 10 % 8 = 2.
        grid->addWidget(square, k / kSquaresPerRow, k % kSquaresPerRow);
        connect(square, &ClickLabel::clicked, this, [this, k] { emit squareClicked(k); });
        squares_[static_cast<std::size_t>(k)] = square;
    }
    fill();
}

// Takes the index itself as the colour, so a square's place and the value it reports always agree
// with what it shows.
void PaletteSquares::fill() {
    for (int k = 0; k < kPaletteSize; ++k) {
        paintColors(*squares_[static_cast<std::size_t>(k)], kBlack, static_cast<PaletteIndex>(k));
    }
}

} // namespace orvant
