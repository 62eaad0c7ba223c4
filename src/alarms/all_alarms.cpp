/*
 * Shows the alarm table as a list and opens the alarm setup for a chosen line. load begins a view
 * of the table, fillLines turns it into lines, and clickDone ends the view, handing on listEdited,
 * before unload closes the dialog. Changes come back through showTable, showStored and
 * noteTableEdited. Lines are never sorted here, so a line's index is its table position less one,
 * and openLine relies on that.
 */
#include "alarms/all_alarms.h"

#include "alarms/alarm_choices.h"
#include "alarms/alarm_due.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_location.h"
#include "alarms/alarm_options_file.h"
#include "alarms/alarm_repeat.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/alarm_table.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/typeface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orvant {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A message on one line: its line breaks become spaces.
QString oneLine(const std::string& message) {
    // Each character is replaced by itself, so a "\r\n" leaves two spaces.
    QString line = text(message);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

// How the alarm repeats; empty for one that rings once.
QString repeatOf(const Program& p, const AlarmRecord& r) {
    // An alarm without an options entry gives a null pointer and so an empty cell.
    const AlarmOptions* line = optionsOf(p.alarms.options, r);
    return line != nullptr ? repeatCaption(line->repeat) : QString();
}

} // namespace

AllAlarmsDialog::AllAlarmsDialog(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("allalarms"));
    addHelpKey(this, program_.platform, helppage::alarmList);
    setWindowTitle(tr("All Alarms"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(sansSerifFont(8.25, false));

    auto* outer = new QVBoxLayout(this);
    alarmLines_ = new QTreeWidget(this);
    alarmLines_->setObjectName(QStringLiteral("alarmlines"));
    alarmLines_->setAccessibleName(tr("Alarms in the order they ring"));
    alarmLines_->setColumnCount(ColumnCount);
    alarmLines_->setHeaderLabels(
        {tr("Location"), tr("Time there"), tr("Local time"), tr("Message"), tr("Repeat")});
    alarmLines_->setRootIsDecorated(false);
    alarmLines_->setUniformRowHeights(true);
    alarmLines_->setAllColumnsShowFocus(true);
    alarmLines_->setSelectionMode(QAbstractItemView::SingleSelection);
    alarmLines_->setMinimumSize(640, 260);
    alarmLines_->header()->setStretchLastSection(false);
    alarmLines_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call above, which sets the mode of every column; the message then takes the
    // width the others leave.
    alarmLines_->header()->setSectionResizeMode(Message, QHeaderView::Stretch);
    // Return opens the chosen line here; the dialog must not take it for its own.
    alarmLines_->installEventFilter(this);
    connect(alarmLines_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openLine(alarmLines_->indexOfTopLevelItem(item)); });
    outer->addWidget(alarmLines_);

    auto* buttons = new QHBoxLayout;
    doneButton_ = new QPushButton(tr("Done"), this);
    doneButton_->setObjectName(QStringLiteral("bn_done"));
    // Otherwise Return, wherever the focus is, could press Done and close the list.
    doneButton_->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(doneButton_);
    outer->addLayout(buttons);
    connect(doneButton_, &QPushButton::clicked, this, &AllAlarmsDialog::clickDone);
}

void AllAlarmsDialog::load() {
    // The view must begin before fillLines, which reads the table.
    beginAlarmTableView(program_);
    fillLines();
    if (alarmLines_->topLevelItemCount() > 0) {
        alarmLines_->setCurrentItem(alarmLines_->topLevelItem(0));
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    alarmLines_->setFocus();
}

// Rebuilds all lines from the table and keeps the choice by its position, not by its alarm.
void AllAlarmsDialog::fillLines() {
    Program& p = program_;
    AlarmState& a = p.alarms;
    // Read before clear, which deletes the items. With no line chosen, the first is taken.
    const int current = alarmLines_->currentItem()
                            ? alarmLines_->indexOfTopLevelItem(alarmLines_->currentItem())
                            : 0;
    alarmLines_->clear();
    QList<QTreeWidgetItem*> items;
    // The table counts from 1, the lines from 0.
    for (int position = 1; position <= a.alarmCount; ++position) {
        const AlarmRecord& r = alarmAt(a, position);
        // The offset is the one valid at the alarm's own moment, not today's, so an alarm beyond a
        // summer-time change shows the right local time. 12:00 GMT with an offset of 1 gives
        // 13:00.
        const SerialDate local =
            r.gmtTime + localOffsetAtMoment(p.world.slotTable, p.world.zoneLaws, r.gmtTime) * kHour;
        items << new QTreeWidgetItem(QStringList{
            text(r.locationName), text(alarmLineTime(r.alarmTime, p.patterns.dateNames)),
            text(alarmLineTime(local, p.patterns.dateNames)), oneLine(r.message), repeatOf(p, r)});
    }
    alarmLines_->addTopLevelItems(items);
    // An empty list has no line to choose, and clamp would get an upper bound of -1, below its
    // lower one.
    if (!items.isEmpty()) {
        // If the last of five lines was chosen and one alarm has gone, index 4 is clamped to 3,
        // the new last line.
        alarmLines_->setCurrentItem(
            items[std::clamp(current, 0, static_cast<int>(items.size()) - 1)]);
    }
}

void AllAlarmsDialog::openLine(int line) {
    Program& p = program_;
    // Refuses an index outside the table, such as the -1 of an unknown item, and a second setup
    // while one is open.
    if (line < 0 || line >= p.alarms.alarmCount || p.windows.alarms.alarmSetup != nullptr) {
        return;
    }
    listEdited = true;
    AlarmSetupDialog* setup = openAlarmSetup(p, *this, this, line + 1);
    // The keys return to the list once the setup ends, unless the list is closing itself.
    connect(setup, &QDialog::finished, this, [this] {
        if (!closing_) {
            alarmLines_->setFocus();
        }
    });
}

bool AllAlarmsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == alarmLines_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QTreeWidgetItem* item = alarmLines_->currentItem()) {
                openLine(alarmLines_->indexOfTopLevelItem(item));
            }
            // Taken even when no line is chosen, so the key never reaches the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AllAlarmsDialog::showTable() {
    fillLines();
}

void AllAlarmsDialog::showStored() {
    fillLines();
}

void AllAlarmsDialog::noteTableEdited() {
    listEdited = true;
}

// Once unload has begun, a further Done or Escape does nothing, so the view is not ended twice.
void AllAlarmsDialog::clickDone() {
    if (closing_) {
        return;
    }
    // Comes before unload, so the table is dealt with while this list is still entered as open.
    endAlarmTableView(program_, listEdited);
    unload();
}

// QDialog brings both Escape and the close box here. The base reject is not called, as unload does
// the hiding.
void AllAlarmsDialog::reject() {
    clickDone();
}

void AllAlarmsDialog::unload() {
    Program& p = program_;
    // Set first, so that a setup finishing from now on leaves the focus alone.
    closing_ = true;
    hide();
    // Cleared before afterAlarmTableView, so that whatever runs from there no longer finds this
    // list open.
    if (p.windows.alarms.allAlarms == this) {
        p.windows.alarms.allAlarms = nullptr;
    }
    afterAlarmTableView(p);
    // Deferred, as this can run inside the Done button's own click.
    deleteLater();
}

// Only one view of the table may be open: a second call raises this list, and the other list keeps
// it from opening at all.
void openAllAlarms(Program& p) {
    if (AllAlarmsDialog* open = p.windows.alarms.allAlarms) {
        open->raise();
        return;
    }
    if (p.windows.alarms.alarmList != nullptr) {
        return; // the list of one location's time holds the table
    }
    // A new alarm set from here would start in the local time.
    p.alarms.alarmSlot = static_cast<std::int16_t>(p.world.slotTable.localSlot);
    auto* list = new AllAlarmsDialog(p, p.windows.main);
    // Entered before load, so that the list can already be found while it fills and shows itself.
    p.windows.alarms.allAlarms = list;
    list->load();
}

} // namespace orvant
