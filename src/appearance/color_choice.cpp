/*
 * Builds the nested pair of squares, the prompt and the palette, and keeps the prompt in step with
 * the target held outside the widget. A click on either square writes the target through the
 * reference and then refreshes the prompt. A palette click is only passed on as a signal: the
 * owner asks textChosen(), stores the colour and calls fillText() or fillBack() to show it. No
 * colour is kept here, so the squares show whatever they were last filled with.
 */
#include "appearance/color_choice.h"

#include "appearance/color_dialog_look.h"
#include "appearance/palette_squares.h"
#include "widgets/click_label.h"
#include "widgets/palette_color.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace orvant {

namespace {

constexpr int kBackSquare = 60;
constexpr int kTextSquare = 24;

} // namespace

ColorChoice::ColorChoice(PaletteTarget& paletteTarget, QWidget* parent)
    : QWidget(parent), paletteTarget_(paletteTarget) {
    setObjectName(QStringLiteral("colorchoice"));
    auto* squares = new QWidget(this);
    squares->setFixedSize(kBackSquare, kBackSquare);
    // Side by side rather than nested: a click on the small square must not reach the large one.
    backgroundSquare_ = pressableLabel(squares, QStringLiteral("hintergrund"));
    backgroundSquare_->setGeometry(0, 0, kBackSquare, kBackSquare);
    backgroundSquare_->setFrameShape(QFrame::Box);
    textSquare_ = pressableLabel(squares, QStringLiteral("textfarbe"));
    // Centres the small square: (60 - 24) / 2 = 18, which leaves an 18 pixel rim of the large one
    // to click on each side.
    const int inset = (kBackSquare - kTextSquare) / 2;
    textSquare_->setGeometry(inset, inset, kTextSquare, kTextSquare);
    textSquare_->setFrameShape(QFrame::Box);
    // The squares are overlapping siblings, so the small one has to be on top to be seen and
    // clicked.
    textSquare_->raise();

    const QString backPrompt = tr("Background Color");
    targetPrompt_ = new QLabel(backPrompt, this);
    targetPrompt_->setObjectName(QStringLiteral("colorwahl"));
    targetPrompt_->setAlignment(Qt::AlignCenter);
    // Wide enough for either prompt, so that the dialog keeps its layout.
    const QFontMetrics metrics = targetPrompt_->fontMetrics();
    targetPrompt_->setMinimumWidth(std::max(metrics.horizontalAdvance(tr("Text Color")),
                                            metrics.horizontalAdvance(backPrompt)) +
                                   12);

    paletteSquares_ = new PaletteSquares(this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->addWidget(squares, 0, Qt::AlignHCenter);
    column->addWidget(targetPrompt_);
    row->addLayout(column);
    row->addSpacing(12);
    row->addWidget(paletteSquares_, 0, Qt::AlignVCenter);
    row->addStretch(1);

    connect(textSquare_, &ClickLabel::clicked, this, &ColorChoice::chooseText);
    connect(backgroundSquare_, &ClickLabel::clicked, this, &ColorChoice::chooseBackground);
    // Signal to signal: the square's index goes out unchanged.
    connect(paletteSquares_, &PaletteSquares::squareClicked, this, &ColorChoice::paletteClicked);
}

void ColorChoice::chooseText() {
    paletteTarget_ = PaletteTarget::Text;
    showTarget();
}

void ColorChoice::chooseBackground() {
    paletteTarget_ = PaletteTarget::Background;
    showTarget();
}

void ColorChoice::showTarget() {
    targetPrompt_->setText(textChosen() ? tr("Text Color") : tr("Background Color"));
}

// The chosen text colour is passed as the square's background, since the square has no text to
// show it on.
void ColorChoice::fillText(PaletteIndex color) {
    paintColors(*textSquare_, kBlack, color);
}

void ColorChoice::fillBack(PaletteIndex color) {
    paintColors(*backgroundSquare_, kBlack, color);
}

void ColorChoice::fillPalette() {
    paletteSquares_->fill();
}

} // namespace orvant
