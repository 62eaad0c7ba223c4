#include "appearance/clock_colors_dialog.h"

#include "appearance/color_choice.h"
#include "appearance/color_dialog_look.h"
#include "appearance/color_setup_dialog.h"
#include "appearance/palette_squares.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "widgets/centre_over.h"
#include "widgets/click_label.h"
#include "widgets/help_key.h"
#include "widgets/named_controls.h"
#include "widgets/palette_color.h"
#include "widgets/window_top.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvant {

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

ClockColorsDialog::ClockColorsDialog(Program& program, ClockColorApplier applyClockColors,
                                     QWidget* parent)
    : QDialog(parent, kColorDialogFlags), program_(program),
      applyClockColors_(std::move(applyClockColors)) {
    setObjectName(QStringLiteral("scolors"));
    addHelpKey(this, program_.platform, helppage::colors);
    setWindowTitle(QStringLiteral("Colors Separate Clocks"));
    lookLikeColorDialog(*this);
    build();
    fixDialogSize(*this);
}

void ClockColorsDialog::build() {
    auto* outer = new QVBoxLayout(this);
    Label1 = namedLabel(this, "Label1",
                        QStringLiteral("1. Select Clock    2. Set Text and Background  Color"));
    outer->addWidget(Label1);
    outer->addWidget(buildClockLabels());
    outer->addWidget(buildPreview());

    stext7 = namedLabel(this, "stext7",
                        QStringLiteral("Date and Time Text         Date and Time Background"));
    outer->addWidget(stext7);

    choice_ = new ColorChoice(program_.paletteTarget, this);
    hintergrund = choice_->hintergrund;
    textfarbe = choice_->textfarbe;
    colorwahl = choice_->colorwahl;
    col = choice_->palette->col;
    outer->addWidget(choice_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    setcolors = namedButton(this, "setcolors", QStringLiteral("Set Colors"));
    done = namedButton(this, "done", QStringLiteral("Done"));
    done->setDefault(true);
    buttons->addWidget(setcolors);
    buttons->addWidget(done);
    outer->addLayout(buttons);

    connect(choice_->palette, &PaletteSquares::squareClicked, this,
            &ClockColorsDialog::paletteClicked);
    connect(setcolors, &QPushButton::clicked, this, [this] { applyClockColors_(selectedClock); });
    connect(done, &QPushButton::clicked, this, &ClockColorsDialog::finish);
}

QWidget* ClockColorsDialog::buildClockLabels() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    for (int i = 0; i < kClockWindowCount; ++i) {
        auto* label = new ClickLabel(i == 0 ? QStringLiteral(" Local") : QString::number(i), row);
        label->setObjectName(QStringLiteral("fm_clock%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setFixedSize(i == 0 ? 48 : 26, 22);
        label->setCursor(Qt::PointingHandCursor);
        label->setFocusPolicy(Qt::StrongFocus); // Tab reaches it, Space or Return clicks
        line->addWidget(label);
        connect(label, &ClickLabel::clicked, this, [this, i] { selectClock(i); });
        fm_clock[at(i)] = label;
    }
    line->addStretch(1);
    return row;
}

QWidget* ClockColorsDialog::buildPreview() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    Label2 = namedLabel(row, "Label2", QStringLiteral("Clock"));
    clnummer = namedLabel(row, "clnummer", QString());
    clnummer->setAlignment(Qt::AlignCenter);
    clnummer->setFrameShape(QFrame::Box);
    clnummer->setFixedSize(26, 22);
    line->addWidget(Label2);
    line->addWidget(clnummer);
    line->addSpacing(16);

    c_frame = new QFrame(row);
    c_frame->setObjectName(QStringLiteral("c_frame"));
    c_frame->setFrameShape(QFrame::Box);
    auto* inside = new QVBoxLayout(c_frame);
    inside->setContentsMargins(6, 3, 6, 3);
    inside->setSpacing(1);
    ortlabel = namedLabel(c_frame, "ortlabel", QStringLiteral("Location"));
    displaylabel = namedLabel(c_frame, "displaylabel", QStringLiteral("   Date    Time"));
    for (QLabel* label : {ortlabel, displaylabel}) {
        label->setAlignment(Qt::AlignCenter);
        inside->addWidget(label);
    }
    c_frame->setFixedWidth(170);
    line->addWidget(c_frame);
    line->addStretch(1);
    return row;
}

void ClockColorsDialog::load() {
    choice_->palette->fill();
    for (int i = 0; i < kClockWindowCount; ++i) {
        paintColors(*fm_clock[at(i)], program_.layout.clockTextColor[at(i)],
                    program_.layout.clockBackColor[at(i)]);
    }
    selectClock(0);
    // The text/background choice is the one last made in either colour dialog.
    choice_->showTarget();
}

void ClockColorsDialog::paintPreview(PaletteIndex text, PaletteIndex back) {
    for (QWidget* preview : {static_cast<QWidget*>(displaylabel), static_cast<QWidget*>(ortlabel),
                             static_cast<QWidget*>(c_frame)}) {
        paintColors(*preview, text, back);
    }
}

void ClockColorsDialog::selectClock(int clock) {
    selectedClock = clock;
    clnummer->setText(QString::number(clock));
    setcolors->setText(QStringLiteral("Set Clock %1").arg(clock));
    const PaletteIndex text = program_.layout.clockTextColor[at(clock)];
    const PaletteIndex back = program_.layout.clockBackColor[at(clock)];
    paintPreview(text, back);
    choice_->fillText(text);
    choice_->fillBack(back);
    const int slot = clock == 0 ? program_.slotTable.localSlot : kRowCount - 1 + clock;
    ortlabel->setText(QString::fromStdString(program_.slotTable.slot[at(slot)].name));
}

void ClockColorsDialog::paletteClicked(int color) {
    const auto k = static_cast<PaletteIndex>(color);
    PaletteIndex& text = program_.layout.clockTextColor[at(selectedClock)];
    PaletteIndex& back = program_.layout.clockBackColor[at(selectedClock)];
    if (choice_->textChosen()) {
        choice_->fillText(k);
        text = k;
    } else {
        choice_->fillBack(k);
        back = k;
    }
    paintPreview(text, back);
    paintColors(*fm_clock[at(selectedClock)], text, back);
    // The colours are kept in the layout file, which quitting writes only when asked to save.
    program_.setupChanged = 1;
}

void ClockColorsDialog::finish() {
    for (int i = 0; i < kClockWindowCount; ++i) {
        applyClockColors_(i);
    }
    accept();
}

void ClockColorsDialog::reject() {
    finish();
}

ClockColorsDialog* openClockColors(Program& p, QWidget* parent,
                                   ClockColorApplier applyClockColors) {
    editWindowOpened(p);
    auto* dialog = new ClockColorsDialog(p, std::move(applyClockColors), parent);
    dialog->load();
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [&p, dialog] {
        editWindowClosed(p);
        p.tick.lastMinute = kForceMinute;
        // The main window's colour dialog may be open beside this one; its prompt follows the
        // choice made here.
        if (ColorSetupDialog* colors = p.colorSetup) {
            colors->showPaletteTarget();
        }
        dialog->deleteLater();
    });
    centreOver(*dialog, parent);
    dialog->show();
    makeTopmost(dialog);
    return dialog;
}

} // namespace orvant
