#include "appearance/color_choice.h"

#include "appearance/palette_squares.h"
#include "widgets/click_label.h"
#include "widgets/palette_color.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orvant {

namespace {

constexpr int kBackSquare = 60;
constexpr int kTextSquare = 24;

const QString kTextPrompt = QStringLiteral("Text Color");
const QString kBackPrompt = QStringLiteral("Background Color");

} // namespace

ColorChoice::ColorChoice(std::int16_t& paletteTarget, QWidget* parent)
    : QWidget(parent), paletteTarget_(paletteTarget) {
    setObjectName(QStringLiteral("colorchoice"));
    auto* squares = new QWidget(this);
    squares->setFixedSize(kBackSquare, kBackSquare);
    // Side by side rather than nested: a click on the small square must not reach the large one.
    hintergrund = new ClickLabel(squares);
    hintergrund->setObjectName(QStringLiteral("hintergrund"));
    hintergrund->setGeometry(0, 0, kBackSquare, kBackSquare);
    hintergrund->setFrameShape(QFrame::Box);
    textfarbe = new ClickLabel(squares);
    textfarbe->setObjectName(QStringLiteral("textfarbe"));
    const int inset = (kBackSquare - kTextSquare) / 2;
    textfarbe->setGeometry(inset, inset, kTextSquare, kTextSquare);
    textfarbe->setFrameShape(QFrame::Box);
    textfarbe->raise();
    for (ClickLabel* square : {hintergrund, textfarbe}) {
        square->setCursor(Qt::PointingHandCursor);
        square->setFocusPolicy(Qt::StrongFocus); // Tab reaches it, Space or Return clicks
    }

    colorwahl = new QLabel(kBackPrompt, this);
    colorwahl->setObjectName(QStringLiteral("colorwahl"));
    colorwahl->setAlignment(Qt::AlignCenter);
    // Wide enough for either prompt, so that the dialog keeps its layout.
    colorwahl->setMinimumWidth(colorwahl->fontMetrics().horizontalAdvance(kBackPrompt) + 12);

    palette = new PaletteSquares(this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->addWidget(squares, 0, Qt::AlignHCenter);
    column->addWidget(colorwahl);
    row->addLayout(column);
    row->addSpacing(12);
    row->addWidget(palette, 0, Qt::AlignVCenter);
    row->addStretch(1);

    connect(textfarbe, &ClickLabel::clicked, this, &ColorChoice::chooseText);
    connect(hintergrund, &ClickLabel::clicked, this, &ColorChoice::chooseBackground);
}

void ColorChoice::chooseText() {
    paletteTarget_ = 1;
    showTarget();
}

void ColorChoice::chooseBackground() {
    paletteTarget_ = 0;
    showTarget();
}

void ColorChoice::showTarget() {
    colorwahl->setText(textChosen() ? kTextPrompt : kBackPrompt);
}

void ColorChoice::fillText(PaletteIndex color) {
    paintColors(*textfarbe, kBlack, color);
}

void ColorChoice::fillBack(PaletteIndex color) {
    paintColors(*hintergrund, kBlack, color);
}

} // namespace orvant
