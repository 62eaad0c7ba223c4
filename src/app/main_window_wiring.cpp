/*
 * Joins the signals of the main window, its labels, menu entries and timer to the functions that
 * open or switch each feature. connectMainWindow does this for a main window that already exists,
 * handing the setting entries to connectMenuToggles and the clock windows to connectClocks. The
 * local clock is wired later, when newWindows announces that it was made. The handlers hold the
 * Program by reference, so it must outlive these windows. Each connection has its window as
 * context and ends with it.
 */
#include "app/main_window_wiring.h"

#include "accessories/about_box.h"
#include "accessories/user_note_window.h"
#include "accessories/user_program_start.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/all_alarms.h"
#include "app/closed_alarms.h"
#include "app/dst_change_watch.h"
#include "app/login_start.h"
#include "app/menu_toggles.h"
#include "app/quitting.h"
#include "app/setup_saving.h"
#include "app/tick_wake.h"
#include "appearance/clock_colors_dialog.h"
#include "appearance/color_setup_dialog.h"
#include "clocks/clock_colors.h"
#include "clocks/clock_visibility.h"
#include "clocks/local_clock.h"
#include "locations/row_location.h"
#include "mainwin/dst_notice.h"
#include "mainwin/format_dialog.h"
#include "mainwin/interval_show.h"
#include "mainwin/local_zone.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "widgets/location_menu.h"

#include <QAction>
#include <QTimer>

namespace orvant {

namespace {

// The colour dialog for the clocks, from the menu or the local clock's panel, putting the
// colours on the clock windows.
void openClockColorDialog(Program& p) {
    // The callback receives the number of a clock and recolours that clock alone, so the dialog
    // needs no knowledge of the clock windows.
    openClockColors(p, p.windows.main, [&p](int clock) { applyClockColors(p, clock); });
}

// "Exit Orvant" on the local clock: both files written without a question, then the end. When
// one cannot be written the user has been told, and the program stays so that nothing is lost.
void exitOrvant(Program& p) {
    p.platform.closeHelp();
    if (saveSetupAndLayout(p, SaveOrder::ConfigurationFirst)) {
        // Not endProgram: the layout has just been written, and endProgram would write it again
        // when savePositions is on. The program may still stay open, when the user keeps it for an
        // alarm that could not be handed over.
        finishProgram(p);
    }
}

// What the local clock's panel asks for and only the orchestration can do.
void answerLocalClock(Program& p, LocalClock& local) {
    // The clock itself is the context, so these connections go when it is destroyed, and a clock
    // made afterwards must pass through here again.
    QObject::connect(&local, &LocalClock::exitRequested, &local, [&p] { exitOrvant(p); });
    QObject::connect(&local, &LocalClock::clockColorsRequested, &local,
                     [&p] { openClockColorDialog(p); });
    QObject::connect(&local, &LocalClock::timeFormatRequested, &local, [&p] { openTimeFormat(p); });
}

// Must run before the local clock is made: a made signal sent earlier reaches nobody, and the
// requests from that clock's panel would go unanswered.
void connectClocks(Program& p) {
    MainWindow& mainWindow = *p.windows.main;
    QObject::connect(&mainWindow, &MainWindow::clockChosen, &mainWindow,
                     [&p](int clock) { switchClock(p, clock); });
    QObject::connect(mainWindow.arrangeEntry, &QAction::triggered, &mainWindow,
                     [&p] { arrangeClockWindows(p); });
    QObject::connect(mainWindow.gmtTimeHeader, &ClickLabel::doubleClicked, &mainWindow,
                     [&p] { showLocalClock(p); });
    QObject::connect(mainWindow.localTimeHeader, &ClickLabel::doubleClicked, &mainWindow, [&p] {
        // The pointer goes back to normal as soon as showLocalClock returns, since the call runs
        // to its end within this handler.
        p.windows.main->setCursor(Qt::WaitCursor);
        showLocalClock(p);
        p.windows.main->unsetCursor();
    });
    QObject::connect(&p.clocks.newWindows, &NewClockWindows::made, &mainWindow,
                     [&p](int, QWidget* window) {
                         // The signal comes for other clock windows too; for those the cast gives
                         // null and nothing is connected.
                         if (auto* local = qobject_cast<LocalClock*>(window)) {
                             answerLocalClock(p, *local);
                         }
                     });
}

} // namespace

// Call once, with p.windows.main set. A second call would connect everything again, and a single
// click would then act twice.
void connectMainWindow(Program& p) {
    MainWindow& mainWindow = *p.windows.main;
    // finishProgram stops this timer, so no tick starts from it once the program is ending.
    QObject::connect(mainWindow.tickTimer, &QTimer::timeout, &mainWindow,
                     [&p] { wakeTickTimer(p); });
    for (int i = 0; i < kRowCount; ++i) {
        // The arrays take an unsigned index, the handlers an int. The handlers copy i, because the
        // loop has moved on by the time a label is clicked.
        const auto row = static_cast<std::size_t>(i);
        QObject::connect(mainWindow.rowTimes[row], &ClickLabel::doubleClicked, &mainWindow,
                         [&p, i] { openAlarmList(p, i); });
        QObject::connect(mainWindow.rowNames[row], &ClickLabel::clicked, &mainWindow,
                         [&p, i] { selectTaskbarRow(p, i); });
        QObject::connect(mainWindow.rowNames[row], &ClickLabel::doubleClicked, &mainWindow,
                         [&p, i] { chooseRowLocation(p, i); });
        // Name and time offer the same two choices, location first and then alarms. The casts give
        // the braced list one element type.
        for (QWidget* label : {static_cast<QWidget*>(mainWindow.rowNames[row]),
                               static_cast<QWidget*>(mainWindow.rowTimes[row])}) {
            offerLocationMenu(label, {[&p, i] { chooseRowLocationFromMenu(p, i); },
                                      [&p, i] { openAlarmList(p, i); }});
        }
    }
    QObject::connect(&mainWindow, &MainWindow::localRowChosen, &mainWindow,
                     [&p](int row) { selectLocal(p, row); });
    // Each handler copies its own minutes: the entry paired with 15, say, calls
    // chooseShowInterval(p, 15) however many entries follow it.
    for (const auto& [minutes, entry] : mainWindow.intervalEntries) {
        QObject::connect(entry, &QAction::triggered, &mainWindow,
                         [&p, minutes] { chooseShowInterval(p, minutes); });
    }
    QObject::connect(mainWindow.timeFormatEntry, &QAction::triggered, &mainWindow,
                     [&p] { openTimeFormat(p); });
    QObject::connect(mainWindow.helpEntry, &QAction::triggered, &mainWindow,
                     [&p] { p.platform.openHelp(kHelpContents); });
    QObject::connect(mainWindow.mainColoursEntry, &QAction::triggered, &mainWindow,
                     [&p] { openMainColors(p); });
    QObject::connect(mainWindow.clockColoursEntry, &QAction::triggered, &mainWindow,
                     [&p] { openClockColorDialog(p); });
    QObject::connect(mainWindow.userProgramEntry, &QAction::triggered, &mainWindow,
                     [&p] { setUserProgram(p); });
    QObject::connect(mainWindow.allAlarmsEntry, &QAction::triggered, &mainWindow,
                     [&p] { openAllAlarms(p); });
    // triggered comes from the user's choice and not from setChecked, so setting this check mark
    // or the next one from code does not run the toggle.
    QObject::connect(mainWindow.alarmsWhenClosedEntry, &QAction::triggered, &mainWindow,
                     [&p] { toggleAlarmsWhenClosed(p); });
    QObject::connect(mainWindow.startAtLoginEntry, &QAction::triggered, &mainWindow,
                     [&p] { toggleLoginStart(p); });
    QObject::connect(mainWindow.summerTimeNotice, &DstNotice::okPressed, &mainWindow,
                     [&p] { closeDstNotice(p); });
    QObject::connect(mainWindow.saveSetupEntry, &QAction::triggered, &mainWindow,
                     [&p] { saveSetupFromMenu(p); });
    QObject::connect(mainWindow.quitEntry, &QAction::triggered, &mainWindow,
                     [&p] { quitFromMenu(p); });
    QObject::connect(mainWindow.userNoteEntry, &QAction::triggered, &mainWindow,
                     [&p] { openUserNote(p); });
    QObject::connect(mainWindow.aboutEntry, &QAction::triggered, &mainWindow,
                     [&p] { openAboutBox(p); });
    // These entries listen to toggled, which setChecked sends as well; checkMenuToggles therefore
    // silences them while it marks them.
    connectMenuToggles(p);
    connectClocks(p);
    // The program ends by itself once the user has answered.
    QObject::connect(&mainWindow, &MainWindow::closing, &mainWindow, [&p] { closeMainWindow(p); });
}

} // namespace orvant
