/*
 * Builds the main window's labels, menus and timer, and passes what the user does in them on to
 * the rest of the program. The constructor makes the fixed parts at once; the entries for the
 * local rows and the clocks are made when their menu first opens or when one is asked for. Their
 * captions and check marks are copies of the slot table and the layout, so refreshMenuEntries has
 * to run after either changes. Choices leave the window as signals carrying a row or clock number,
 * and closing is handed to a listener when there is one.
 */
#include "mainwin/main_window.h"

#include "mainwin/dst_notice.h"
#include "mainwin/taskbar_time.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/menu_caption.h"
#include "widgets/typeface.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QMenuBar>
#include <QMetaMethod>
#include <QTimer>
#include <QVBoxLayout>

namespace orvant {

MainWindow::MainWindow(Program& program) : program_(program) {
    setObjectName(QStringLiteral("Form1"));
    addHelpKey(this, program_.platform, helppage::mainWindow);
    setWindowTitle(QStringLiteral("ORVANT"));
    // This list replaces the default flags, so what it leaves out, such as a maximise button, is
    // not offered.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(sansSerifFont(9.75, false));
    buildLabels();
    buildMenus();
    // Only created here: it has no interval yet and does not run until it is started.
    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("Timer1"));
}

// Every label gets the central widget as its parent, which deletes it; the pointers kept in the
// window are for access only. The headers stand above a grid of two columns with six rows each.
void MainWindow::buildLabels() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);

    localTimeHeader = new TimeLabel(central);
    localTimeHeader->setObjectName(QStringLiteral("systemtime"));
    gmtTimeHeader = new TimeLabel(central);
    gmtTimeHeader->setObjectName(QStringLiteral("gmttime"));
    for (TimeLabel* header : {localTimeHeader, gmtTimeHeader}) {
        header->setAutoFillBackground(true);
        header->setAlignment(Qt::AlignCenter);
        header->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        outer->addWidget(header, 0, Qt::AlignHCenter);
    }
    // Both headers share the same place, so one starts hidden; applyGmtDisplay later shows the one
    // the setting asks for.
    gmtTimeHeader->hide();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < kRowCount; ++i) {
        const int column = i < 6 ? 0 : 1;
        const int line = (i % 6) * 3;
        auto* name = new ClickLabel(central);
        name->setObjectName(QStringLiteral("ort%1").arg(i));
        auto* time = new TimeLabel(central);
        time->setObjectName(QStringLiteral("zeit%1").arg(i));
        // The cast gives both list elements one type, which the braced list needs.
        for (ClickLabel* label : {name, static_cast<ClickLabel*>(time)}) {
            label->setAutoFillBackground(true);
            label->setAlignment(Qt::AlignCenter);
        }
        // The row takes the focus by its name; a click on its time focuses it too. The time
        // has no focus policy of its own: QLabel keeps a text document for a label with one,
        // and sets the new text into it every second.
        name->setFocusPolicy(Qt::StrongFocus);
        time->setFocusProxy(name);
        grid->addWidget(name, line, column);
        grid->addWidget(time, line + 1, column);
        if (i % 6 != 5) {
            // The window's height is the user's: the rows spread over it, with no empty band
            // gathering below the last one.
            grid->addItem(
                new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding),
                line + 2, column);
        }
        rowNames[static_cast<std::size_t>(i)] = name;
        rowTimes[static_cast<std::size_t>(i)] = time;
    }
    // The summer-time notice stands where the rows are: they are hidden while it shows.
    summerTimeNotice = new DstNotice(central);
    grid->addWidget(summerTimeNotice, 0, 0, 6 * 3 - 1, 2);
    outer->addLayout(grid);
    setCentralWidget(central);
}

// The menu owns the action, so the returned pointer is valid as long as the menu is. The name is
// read as Latin-1 and serves for lookup, not for display.
QAction* MainWindow::addEntry(QMenu* menu, const char* name, const QString& caption, bool built) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // Entries whose windows do not exist yet are shown but cannot be chosen.
    action->setEnabled(built);
    return action;
}

// The Local and Clocks menus get their variable entries later, through aboutToShow; all other
// entries exist when this returns.
void MainWindow::buildMenus() {
    QMenu* exitMenu = menuBar()->addMenu(tr("E&xit"));
    exitMenu->setObjectName(QStringLiteral("ende"));
    saveSetupEntry = addEntry(exitMenu, "setupsave", tr("&Save Setup"), true);
    exitMenu->addSeparator();
    quitEntry = addEntry(exitMenu, "clockende", tr("&Quit"), true);

    QMenu* settings = menuBar()->addMenu(tr("&Settings"));
    settings->setObjectName(QStringLiteral("clocksetup"));
    localMenu_ = settings->addMenu(tr("&Local"));
    localMenu_->setObjectName(QStringLiteral("localset"));
    // Making comes before refreshing, because refreshing skips entries that do not exist and new
    // local entries have no text of their own. Repeating it at each opening keeps names and marks
    // current.
    connect(localMenu_, &QMenu::aboutToShow, this, [this] {
        makeLocalEntries();
        refreshMenuEntries();
    });
    QMenu* colours = settings->addMenu(tr("&Colors"));
    colours->setObjectName(QStringLiteral("xfarben"));
    mainColoursEntry = addEntry(colours, "farben", tr("Main Window"), true);
    clockColoursEntry = addEntry(colours, "sfarben", tr("Separate Clocks"), true);
    QMenu* intervals = settings->addMenu(tr("Show&interval"));
    intervals->setObjectName(QStringLiteral("orvantinterval"));
    // The macro only marks the captions for translation; the tr call in the loop looks up the
    // translated text at run time.
    const std::pair<int, const char*> intervalCaptions[] = {{0, QT_TR_NOOP("  &0 min")},
                                                            {15, QT_TR_NOOP(" &15 min")},
                                                            {30, QT_TR_NOOP(" &30 min")},
                                                            {60, QT_TR_NOOP(" &60 min")}};
    for (const auto& [minutes, caption] : intervalCaptions) {
        QAction* entry = addEntry(intervals, "s_interval", tr(caption), true);
        // Replaces the name given by addEntry, which would be the same for all four, with one such
        // as "s_interval15".
        entry->setObjectName(QStringLiteral("s_interval%1").arg(minutes));
        entry->setCheckable(true);
        // Keyed by minutes, so chooseShowInterval can find an entry by its value. The entries form
        // no exclusive group: that function clears the other marks.
        intervalEntries[minutes] = entry;
    }
    intervals->addSeparator();
    intervalSoundEntry = addEntry(intervals, "hoursound", tr("&Sound"), true);
    settings->addSeparator();
    timeFormatEntry = addEntry(settings, "setdisplay24", tr("&Time Format"), true);
    userProgramEntry = addEntry(settings, "mn_cal", tr("&User Program"), true);
    settings->addSeparator();
    gmtDisplayEntry = addEntry(settings, "showgmt", tr("&GMT Display"), true);
    taskbarTimeEntry = addEntry(settings, "ic_time", tr("&Time at Taskbar"), true);
    savePositionsEntry = addEntry(settings, "clock_pos", tr("Save &Positions"), true);
    // With the alarm switches: a menu of its own would not fit beside the others.
    allAlarmsEntry = addEntry(settings, "al_list", tr("All Alar&ms..."), true);
    // The shortcut also works while the menu is closed.
    allAlarmsEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    alarmSoundEntry = addEntry(settings, "al_sound", tr("Alarm &Sound"), true);
    alarmOnTopEntry = addEntry(settings, "al_top", tr("Alarm al&ways top"), true);
    alarmsWhenClosedEntry = addEntry(settings, "al_closed", tr("Alarms &when closed"), true);
    startAtLoginEntry = addEntry(settings, "loginstart", tr("Sta&rt at login"), true);
    alarmsWhenClosedEntry->setCheckable(true);
    startAtLoginEntry->setCheckable(true);
    autoChangeEntry = addEntry(settings, "autodst", tr("&Autochange"), true);
    // Qt flips the mark of a checkable entry by itself when it is chosen, before the triggered
    // signal is sent.
    for (QAction* toggle :
         {intervalSoundEntry, gmtDisplayEntry, taskbarTimeEntry, savePositionsEntry,
          alarmSoundEntry, alarmOnTopEntry, autoChangeEntry}) {
        toggle->setCheckable(true);
    }

    clocksMenu_ = menuBar()->addMenu(tr("&Clocks"));
    clocksMenu_->setObjectName(QStringLiteral("clockmainmenu"));
    connect(clocksMenu_, &QMenu::aboutToShow, this, [this] {
        makeClockEntries();
        refreshMenuEntries();
    });
    // Made before any clock entry because it is their anchor: each is inserted in front of it,
    // which gives clocks 1 to 8, the separator and then Arrange.
    clocksSeparator_ = clocksMenu_->addSeparator();
    arrangeEntry = addEntry(clocksMenu_, "arrange", tr("&Arrange"), true);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("help"));
    helpEntry = addEntry(help, "gethelp", tr("ORVANT &Help"), true);
    userNoteEntry = addEntry(help, "userhelpmenu", tr("&User Note"), true);
    help->addSeparator();
    aboutEntry = addEntry(help, "logo", tr("&About..."), true);
}

void MainWindow::makeLocalEntries() {
    // All entries are made in one go, so the first one stands for the rest. Without this test each
    // opening of the menu would add another set.
    if (localEntries_[0] != nullptr) {
        return;
    }
    for (int i = 0; i < kRowCount; ++i) {
        QAction* entry = addEntry(localMenu_, "ortmenu", QString(), true);
        entry->setObjectName(QStringLiteral("ortmenu%1").arg(i));
        entry->setCheckable(true);
        // The row is captured by value, since the loop variable is gone when the entry is chosen.
        connect(entry, &QAction::triggered, this, [this, i] { emit localRowChosen(i); });
        localEntries_[static_cast<std::size_t>(i)] = entry;
    }
}

void MainWindow::makeClockEntries() {
    if (clockEntries_[0] != nullptr) {
        return;
    }
    for (int k = 1; k <= kSeparateClockCount; ++k) {
        // This numbered caption is provisional; refreshMenuEntries puts the slot's name in its
        // place.
        auto* entry = new QAction(tr("Clock &%1").arg(k), clocksMenu_);
        entry->setObjectName(QStringLiteral("Cl%1").arg(k));
        entry->setCheckable(true);
        clocksMenu_->insertAction(clocksSeparator_, entry);
        connect(entry, &QAction::triggered, this, [this, k] { emit clockChosen(k); });
        // Clocks count from 1 and the array from 0, so clock 1 is stored at index 0.
        clockEntries_[static_cast<std::size_t>(k - 1)] = entry;
    }
}

// Safe to call at any time after construction: entries not made yet are still null and are passed
// over. Setting a mark here sends no triggered signal, so no choice is reported back.
void MainWindow::refreshMenuEntries() {
    const SlotTable& table = program_.world.slotTable;
    for (std::size_t i = 0; i < localEntries_.size(); ++i) {
        if (QAction* entry = localEntries_[i]) {
            entry->setText(menuCaption(table.slot[i].name));
            entry->setChecked(static_cast<int>(i) == table.localSlot);
        }
    }
    for (std::size_t k = 1; k <= clockEntries_.size(); ++k) {
        if (QAction* entry = clockEntries_[k - 1]) {
            // The clocks' slots follow those of the twelve rows, so clock 1 takes its name from
            // slot 12. clockShown is indexed by the clock number itself, without the shift used
            // for the entries.
            entry->setText(menuCaption(table.slot[kRowCount - 1 + k].name));
            entry->setChecked(program_.layout.clockShown[k]);
        }
    }
}

// Makes the entries if the menu has never been opened, so the result is not null for a valid row
// from 0 to 11. The menu keeps ownership.
QAction* MainWindow::localEntry(int row) {
    makeLocalEntries();
    refreshMenuEntries();
    return localEntries_[static_cast<std::size_t>(row)];
}

// As localEntry, but clock counts from 1: passing 0 would index before the array.
QAction* MainWindow::clockEntry(int clock) {
    makeClockEntries();
    refreshMenuEntries();
    return clockEntries_[static_cast<std::size_t>(clock - 1)];
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Other change events, such as a new font or language, are left to the base class; minimising
    // and restoring arrive as a state change.
    if (event->type() == QEvent::WindowStateChange) {
        handleResize(program_);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // With a listener the window stays open and the listener decides what happens next; without
    // one the close simply goes ahead. The event is refused before the signal is sent, so nothing
    // here touches the event after the listener has run.
    if (isSignalConnected(QMetaMethod::fromSignal(&MainWindow::closing))) {
        event->ignore();
        emit closing();
        return;
    }
    event->accept();
}

} // namespace orvant
