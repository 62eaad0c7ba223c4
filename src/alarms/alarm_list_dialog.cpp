/*
 * Shows the alarm table page by page and opens the alarm setup for a row. The scroll bar's value
 * is the only record of the page, and position 10 * page + row ties a row to its alarm. load calls
 * beginAlarmTableView before it reads the table; closing calls endAlarmTableView with listEdited,
 * hides the window, and then calls afterAlarmTableView. Rows show either the alarm's own time on
 * white or local time on yellow.
 */
#include "alarms/alarm_list_dialog.h"

#include "alarms/alarm_choices.h"
#include "alarms/alarm_due.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_offsets.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_repeat.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/alarm_storage.h"
#include "alarms/alarm_table.h"
#include "alarms/alarm_watch.h"
#include "alarms/press_label.h"
#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/palette.h"
#include "widgets/return_press.h"
#include "widgets/typeface.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orvant {

namespace {

// Changes only this widget's palette, and the colour shows because the callers' widgets have
// autoFillBackground on. The text is fixed to black, so a desktop theme with light text stays
// readable on these backgrounds.
void setBackground(QWidget* widget, PaletteIndex index) {
    const Rgb rgb = paletteRgb(index);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

// A repeating alarm's row says how it repeats.
QString repeatMark(const AlarmOptions* line) {
    // An alarm without an options line and one that does not repeat both give an empty mark; a
    // daily one gives "  (every day)".
    const QString repeat = line != nullptr ? repeatCaption(line->repeat) : QString();
    return repeat.isEmpty() ? repeat : QStringLiteral("  (%1)").arg(repeat);
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

AlarmListDialog::AlarmListDialog(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("xalarm"));
    addHelpKey(this, program_.platform, helppage::alarmList);
    setWindowTitle(tr("Alarms"));
    // CustomizeWindowHint drops the default title bar buttons, so that only the title and the
    // close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(sansSerifFont(8.25, false));
    setAutoFillBackground(true);
    setBackground(this, kWhite);
    buildRows();
    // Has to follow buildRows, because the size hint comes from the layout made there.
    setFixedSize(sizeHint());
}

void AlarmListDialog::buildRows() {
    auto* outer = new QVBoxLayout(this);
    auto* rowsFrame = new QFrame(this);
    rowsFrame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(rowsFrame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // Rows count from 1, as table positions do, while the arrays that hold the labels count from
    // 0.
    for (int i = 1; i <= kListRows; ++i) {
        auto* number = new PressLabel(QString::number(i), rowsFrame);
        number->setObjectName(QStringLiteral("alarmx%1").arg(i));
        number->setAlignment(Qt::AlignCenter);
        number->setFixedWidth(30);
        auto* row = new PressLabel(QStringLiteral("Label%1").arg(i), rowsFrame);
        row->setObjectName(QStringLiteral("alxlab%1").arg(i));
        row->setMinimumWidth(290);
        // Tab stops once on each line; a click on its number focuses it too.
        row->setFocusPolicy(Qt::StrongFocus);
        number->setFocusPolicy(Qt::ClickFocus);
        number->setFocusProxy(row);
        connect(row, &PressLabel::activated, this, [this, i] { openSetup(i); });
        for (PressLabel* label : {number, row}) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setAutoFillBackground(true);
            label->setFixedHeight(20);
            // Number and text act as one row. The row number is captured by copy, since these
            // slots run long after the loop has ended.
            connect(label, &PressLabel::pressed, this, [this, i] { pressRow(i); });
            connect(label, &PressLabel::released, this, [this, i] { releaseRow(i); });
            connect(label, &PressLabel::doubleClicked, this, [this, i] { openSetup(i); });
        }
        grid->addWidget(number, i - 1, 0);
        grid->addWidget(row, i - 1, 1);
        rowNumbers_[static_cast<std::size_t>(i - 1)] = number;
        rowTexts_[static_cast<std::size_t>(i - 1)] = row;
    }
    outer->addWidget(rowsFrame);

    auto* pageLine = new QHBoxLayout;
    pageRange_ = new QLabel(QStringLiteral("1  -  10"), this);
    pageRange_->setObjectName(QStringLiteral("lab_12"));
    pageRange_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pageRange_->setAlignment(Qt::AlignCenter);
    pageRange_->setFixedWidth(90);
    pageBar_ = new QScrollBar(Qt::Horizontal, this);
    pageBar_->setObjectName(QStringLiteral("alarmscroll"));
    pageBar_->setAccessibleName(tr("Alarm list page"));
    pageBar_->setRange(0, kLastListPage);
    pageBar_->setPageStep(1);
    pageBar_->setFocusPolicy(Qt::StrongFocus);
    pageLine->addWidget(pageRange_);
    pageLine->addWidget(pageBar_, 1);
    outer->addLayout(pageLine);

    auto* buttons = new QHBoxLayout;
    localButton_ = new QPushButton(this);
    localButton_->setObjectName(QStringLiteral("bn_local"));
    pressOnReturn(localButton_);
    doneButton_ = new QPushButton(tr("Done"), this);
    doneButton_->setObjectName(QStringLiteral("bn_done"));
    doneButton_->setDefault(true);
    buttons->addWidget(localButton_, 1);
    buttons->addWidget(doneButton_, 1);
    outer->addLayout(buttons);

    connect(pageBar_, &QScrollBar::valueChanged, this, &AlarmListDialog::changePage);
    connect(localButton_, &QPushButton::clicked, this, &AlarmListDialog::clickLocal);
    connect(doneButton_, &QPushButton::clicked, this, &AlarmListDialog::clickDone);
}

void AlarmListDialog::load() {
    Program& p = program_;
    beginAlarmTableView(p);
    const LocationSlot& local =
        p.world.slotTable.slot[static_cast<std::size_t>(p.world.slotTable.localSlot)];
    localButton_->setText(text(local.name));
    listLocalView = false;
    // Moving the bar runs changePage, but only when the value really changes. When the first free
    // row is on the page already shown nothing is signalled, so the rows are coloured and written
    // here in any case.
    showFirstFreePage();
    colourRows();
    writeRowTexts();
    setWindowModality(Qt::ApplicationModal);
    show();
}

int AlarmListDialog::page() const {
    return pageBar_->value();
}

bool AlarmListDialog::holdsAlarm(int row) const {
    // Alarms fill the table from position 1 without gaps. With 12 alarms, rows 1 and 2 of page 1
    // (positions 11 and 12) hold one and row 3 does not.
    return 10 * page() + row <= program_.alarms.alarmCount;
}

void AlarmListDialog::colourRows() {
    for (int i = 1; i <= kListRows; ++i) {
        // Red marks a position that is taken, green a free one.
        setBackground(rowNumbers_[static_cast<std::size_t>(i - 1)], holdsAlarm(i) ? kRed : kGreen);
    }
}

void AlarmListDialog::writeRowTexts() {
    AlarmState& a = program_.alarms;
    for (int i = 1; i <= kListRows; ++i) {
        PressLabel* row = rowTexts_[static_cast<std::size_t>(i - 1)];
        // Takes back the yellow that the local view may have left on the row.
        setBackground(row, kWhite);
        if (holdsAlarm(i)) {
            const AlarmRecord& r = alarmAt(a, 10 * page() + i);
            row->setText(
                text(alarmListText(r.alarmTime, r.locationName, program_.patterns.dateNames)) +
                repeatMark(optionsOf(a.options, r)));
        } else {
            row->clear();
        }
    }
}

void AlarmListDialog::writeLocalTexts(int first, int last) {
    Program& p = program_;
    AlarmState& a = p.alarms;
    const LocationSlot& local =
        p.world.slotTable.slot[static_cast<std::size_t>(p.world.slotTable.localSlot)];
    for (int i = first; i <= last; ++i) {
        if (!holdsAlarm(i)) {
            continue;
        }
        const AlarmRecord& r = alarmAt(a, 10 * page() + i);
        // The offset is looked up for each alarm's own moment, because local summer time may apply
        // at one alarm and not at the next.
        a.localOffsetAtAlarm = localOffsetAtMoment(p.world.slotTable, p.world.zoneLaws, r.gmtTime);
        PressLabel* row = rowTexts_[static_cast<std::size_t>(i - 1)];
        setBackground(row, kYellow);
        row->setText(text(
            alarmListLocalText(r.gmtTime, a.localOffsetAtAlarm, local.name, p.patterns.dateNames)));
    }
}

void AlarmListDialog::showFirstFreePage() {
    const int count = program_.alarms.alarmCount;
    // The first free position is count + 1: with 9 alarms it is on page 0, with 10 it is position
    // 11 on page 1. A full table has no free row, and the division would give a page past the end,
    // so the last page is shown.
    pageBar_->setValue(count >= 10 * (kLastListPage + 1) ? kLastListPage : count / 10);
}

void AlarmListDialog::changePage() {
    pageRange_->setText(text(alarmPageRangeText(page())));
    for (int i = 1; i <= kListRows; ++i) {
        rowNumbers_[static_cast<std::size_t>(i - 1)]->setText(QString::number(10 * page() + i));
    }
    // A page turn goes back to the alarms' own times. The flag must follow, or the next click on
    // the local button would switch the wrong way.
    listLocalView = false;
    colourRows();
    writeRowTexts();
}

void AlarmListDialog::clickLocal() {
    listLocalView = !listLocalView;
    if (listLocalView) {
        writeLocalTexts(1, kListRows);
    } else {
        writeRowTexts();
    }
}

// Shows this one row in local time while it is held down; releaseRow puts the alarm's own time
// back. Free rows have nothing to convert.
void AlarmListDialog::pressRow(int row) {
    if (holdsAlarm(row)) {
        writeLocalTexts(row, row);
    }
}

void AlarmListDialog::releaseRow(int row) {
    PressLabel* label = rowTexts_[static_cast<std::size_t>(row - 1)];
    setBackground(label, kWhite);
    if (holdsAlarm(row)) {
        const AlarmRecord& r = alarmAt(program_.alarms, 10 * page() + row);
        label->setText(
            text(alarmListText(r.alarmTime, r.locationName, program_.patterns.dateNames)));
    }
}

void AlarmListDialog::openSetup(int row) {
    Program& p = program_;
    // Only one setup can be open at a time, so further activations of a row are ignored until it
    // has gone.
    if (p.windows.alarms.alarmSetup != nullptr) {
        return;
    }
    setCursor(Qt::WaitCursor);
    // Set on opening, before anything has changed, so closing the list then passes true to
    // endAlarmTableView even if the setup was cancelled.
    listEdited = true;
    // A free row is opened as well; its position then lies beyond alarmCount.
    AlarmSetupDialog* setup = openAlarmSetup(p, *this, this, 10 * page() + row);
    connect(setup, &QDialog::finished, this, [this] { unsetCursor(); });
}

void AlarmListDialog::clickDone() {
    // The dialog lives on for a while after unload because deletion is deferred; the flag keeps a
    // second close from ending the table view twice.
    if (closing_) {
        return;
    }
    endAlarmTableView(program_, listEdited);
    unload();
}

void AlarmListDialog::showTable() {
    colourRows();
    writeRowTexts();
}

void AlarmListDialog::showStored() {
    writeRowTexts();
    colourRows();
    // Comes last because it may turn the page, and changePage then writes the rows anew; if the
    // page stays, the two calls above have already refreshed it.
    showFirstFreePage();
}

void AlarmListDialog::noteTableEdited() {
    listEdited = true;
}

// Escape and the title bar's close button arrive here, so they end the table view just as Done
// does.
void AlarmListDialog::reject() {
    clickDone();
}

void AlarmListDialog::unload() {
    Program& p = program_;
    closing_ = true;
    hide();
    // Clears the pointer only if it still names this dialog, so that openAlarmList makes a new
    // list next time instead of raising one that is going away.
    if (p.windows.alarms.alarmList == this) {
        p.windows.alarms.alarmList = nullptr;
    }
    afterAlarmTableView(p);
    if (p.windows.main) {
        p.windows.main->unsetCursor();
    }
    // unload can run inside a signal from this dialog's own button, so deletion has to wait for
    // the event loop.
    deleteLater();
}

void openAlarmList(Program& p, int alarmSlot) {
    // An open list is only raised; its page and the stored alarmSlot stay as they are.
    if (AlarmListDialog* open = p.windows.alarms.alarmList) {
        open->raise();
        return;
    }
    p.alarms.alarmSlot = static_cast<std::int16_t>(alarmSlot);
    auto* list = new AlarmListDialog(p, p.windows.main);
    p.windows.alarms.alarmList = list;
    if (p.windows.main) {
        // This wait cursor on the main window lasts until unload takes it off.
        p.windows.main->setCursor(Qt::WaitCursor);
    }
    list->load();
}

} // namespace orvant
