/*
 * Edits the text and background colours of the separate clock windows directly in the program's
 * layout, with no working copy. Selecting a clock loads its two colours into the preview and the
 * colour choice; a palette click then changes one of them and repaints the samples. The clock
 * windows themselves change only when the applier callback runs, for one clock from the Set button
 * or for all of them when the dialog ends. The opener fills the dialog before showing it and pairs
 * the edit-window notices around its life.
 */
#include "appearance/clock_colors_dialog.h"

#include "appearance/color_choice.h"
#include "appearance/color_dialog_look.h"
#include "appearance/color_setup_dialog.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "widgets/centre_over.h"
#include "widgets/click_label.h"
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

// Converts a clock or slot number for indexing. There is no range check, and a negative number
// would become a huge index, so callers pass only valid ones.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

ClockColorsDialog::ClockColorsDialog(Program& program, ClockColorApplier applyClockColors,
                                     QWidget* parent)
    : ColorDialog(program, parent), applyClockColors_(std::move(applyClockColors)) {
    setObjectName(QStringLiteral("scolors"));
    setWindowTitle(tr("Colors Separate Clocks"));
    build();
    // Comes after build(), since the size to fix depends on the controls in the layout.
    fixDialogSize(*this);
}

void ClockColorsDialog::build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(
        namedLabel(this, "Label1", tr("1. Select Clock    2. Set Text and Background  Color")));
    outer->addWidget(buildClockLabels());
    outer->addWidget(buildPreview());
    outer->addWidget(
        namedLabel(this, "stext7", tr("Date and Time Text         Date and Time Background")));

    choice_ = new ColorChoice(program_.paletteTarget, this);
    outer->addWidget(choice_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    setClockButton_ = namedButton(this, "setcolors", tr("Set Colors"));
    doneButton_ = namedButton(this, "done", tr("Done"));
    doneButton_->setDefault(true);
    buttons->addWidget(setClockButton_);
    buttons->addWidget(doneButton_);
    outer->addLayout(buttons);

    connect(choice_, &ColorChoice::paletteClicked, this, &ClockColorsDialog::paletteClicked);
    connect(setClockButton_, &QPushButton::clicked, this,
            [this] { applyClockColors_(selectedClock_); });
    connect(doneButton_, &QPushButton::clicked, this, &ClockColorsDialog::finish);
}

QWidget* ClockColorsDialog::buildClockLabels() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    for (int i = 0; i < kClockWindowCount; ++i) {
        ClickLabel* label = pressableLabel(row, QStringLiteral("fm_clock%1").arg(i),
                                           i == 0 ? tr(" Local") : QString::number(i));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        // Clock 0 carries a word instead of a digit and needs the wider box.
        label->setFixedSize(i == 0 ? 48 : 26, 22);
        line->addWidget(label);
        // The number is captured by value, so each label keeps its own clock after the loop has
        // moved on.
        connect(label, &ClickLabel::clicked, this, [this, i] { selectClock(i); });
        clockLabels_[at(i)] = label;
    }
    line->addStretch(1);
    return row;
}

QWidget* ClockColorsDialog::buildPreview() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    QLabel* caption = namedLabel(row, "Label2", tr("Clock"));
    clockNumber_ = namedLabel(row, "clnummer", QString());
    clockNumber_->setAlignment(Qt::AlignCenter);
    clockNumber_->setFrameShape(QFrame::Box);
    clockNumber_->setFixedSize(26, 22);
    line->addWidget(caption);
    line->addWidget(clockNumber_);
    line->addSpacing(16);

    previewFrame_ = new QFrame(row);
    previewFrame_->setObjectName(QStringLiteral("c_frame"));
    previewFrame_->setFrameShape(QFrame::Box);
    auto* inside = new QVBoxLayout(previewFrame_);
    inside->setContentsMargins(6, 3, 6, 3);
    inside->setSpacing(1);
    previewLocation_ = namedLabel(previewFrame_, "ortlabel", tr("Location"));
    previewDateTime_ = namedLabel(previewFrame_, "displaylabel", tr("   Date    Time"));
    for (QLabel* label : {previewLocation_, previewDateTime_}) {
        label->setAlignment(Qt::AlignCenter);
        inside->addWidget(label);
    }
    // The fixed width keeps the frame from growing or shrinking as selectClock() puts in location
    // names of different lengths.
    previewFrame_->setFixedWidth(170);
    line->addWidget(previewFrame_);
    line->addStretch(1);
    return row;
}

// Needs the controls from build(). It paints every clock's label from the layout, then selects
// clock 0 so that the preview, the Set button and the colour choice all have a clock to refer to
// before the user can click.
void ClockColorsDialog::load() {
    choice_->fillPalette();
    for (int i = 0; i < kClockWindowCount; ++i) {
        paintColors(*clockLabels_[at(i)], program_.layout.clockTextColor[at(i)],
                    program_.layout.clockBackColor[at(i)]);
    }
    selectClock(0);
    // The text/background choice is the one last made in either colour dialog.
    choice_->showTarget();
}

void ClockColorsDialog::paintPreview(PaletteIndex text, PaletteIndex back) {
    // The casts give the list one element type, as the labels and the frame are of different
    // classes. All three are painted so that text and surround show the same pair.
    for (QWidget* preview :
         {static_cast<QWidget*>(previewDateTime_), static_cast<QWidget*>(previewLocation_),
          static_cast<QWidget*>(previewFrame_)}) {
        paintColors(*preview, text, back);
    }
}

void ClockColorsDialog::selectClock(int clock) {
    selectedClock_ = clock;
    clockNumber_->setText(QString::number(clock));
    setClockButton_->setText(tr("Set Clock %1").arg(clock));
    const PaletteIndex text = program_.layout.clockTextColor[at(clock)];
    const PaletteIndex back = program_.layout.clockBackColor[at(clock)];
    paintPreview(text, back);
    choice_->fillText(text);
    choice_->fillBack(back);
    // Clock 0 shows the local row, whichever slot that is at present. The others use the slots
    // that follow the main rows: clock 1 gives kRowCount - 1 + 1 = kRowCount, and clock 3 gives
    // kRowCount + 2.
    const int slot = clock == 0 ? program_.world.slotTable.localSlot : kRowCount - 1 + clock;
    previewLocation_->setText(QString::fromStdString(program_.world.slotTable.slot[at(slot)].name));
}

void ClockColorsDialog::paletteClicked(int color) {
    const auto k = static_cast<PaletteIndex>(color);
    // These are references into the layout, so assigning to one below stores the edit at once, and
    // the repainting at the end already sees the new value. With text 1 and background 5, clicking
    // colour 7 while the background is chosen stores 7 and repaints with the pair 1 and 7.
    PaletteIndex& text = program_.layout.clockTextColor[at(selectedClock_)];
    PaletteIndex& back = program_.layout.clockBackColor[at(selectedClock_)];
    if (choice_->textChosen()) {
        choice_->fillText(k);
        text = k;
    } else {
        choice_->fillBack(k);
        back = k;
    }
    paintPreview(text, back);
    paintColors(*clockLabels_[at(selectedClock_)], text, back);
}

void ClockColorsDialog::finish() {
    // Goes through all clocks, not just the selected one, because colours may have been changed
    // for several without pressing the Set button for each.
    for (int i = 0; i < kClockWindowCount; ++i) {
        applyClockColors_(i);
    }
    accept();
}

// QDialog brings Escape and the window's close here. The edits are already in the layout, so they
// are applied as with Done; leaving without applying would let the clock windows differ from it.
void ClockColorsDialog::reject() {
    finish();
}

ClockColorsDialog* openClockColors(Program& p, QWidget* parent,
                                   ClockColorApplier applyClockColors) {
    editWindowOpened(p);
    auto* dialog = new ClockColorsDialog(p, std::move(applyClockColors), parent);
    dialog->load();
    dialog->setWindowModality(Qt::ApplicationModal);
    // Both ways out end in accept(), so this runs once for either and balances editWindowOpened()
    // above. The dialog serves as the connection's context, which ends the connection with it.
    QObject::connect(dialog, &QDialog::finished, dialog, [&p, dialog] {
        editWindowClosed(p);
        p.tick.lastMinute = kForceMinute;
        // The main window's colour dialog may be open beside this one; its prompt follows the
        // choice made here.
        if (ColorSetupDialog* colors = p.windows.colorSetup) {
            colors->showPaletteTarget();
        }
        // Deletion waits for the event loop, because the dialog is still in the middle of emitting
        // its own signal.
        dialog->deleteLater();
    });
    centreOver(*dialog, parent);
    dialog->show();
    makeTopmost(dialog);
    return dialog;
}

} // namespace orvant
