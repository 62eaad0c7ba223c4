#include "app/main_window_wiring.h"

#include "accessories/about_box.h"
#include "accessories/user_note_window.h"
#include "accessories/user_program_start.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_menu.h"
#include "alarms/all_alarms.h"
#include "app/closed_alarms.h"
#include "app/dst_change_watch.h"
#include "app/login_start.h"
#include "app/quitting.h"
#include "app/tick_wake.h"
#include "appearance/clock_colors_dialog.h"
#include "appearance/color_setup_dialog.h"
#include "clocks/clock_colors.h"
#include "clocks/clock_visibility.h"
#include "locations/row_location.h"
#include "mainwin/dst_notice.h"
#include "mainwin/format_dialog.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/setup_saving.h"
#include "widgets/location_menu.h"

#include <QAction>
#include <QTimer>

namespace orvant {

namespace {

// The colour dialog for the clocks, from the menu or the local clock's panel, putting the
// colours on the clock windows.
void openClockColorDialog(Program& p) {
    openClockColors(p, p.mainWindow, [&p](int clock) { applyClockColors(p, clock); });
}

// "Exit Orvant" on the local clock: both files written without a question, then the end. When
// one cannot be written the user has been told, and the program stays so that nothing is lost.
void exitOrvant(Program& p) {
    p.platform.closeHelp();
    if (saveSetupAndLayout(p, SaveOrder::ConfigurationFirst)) {
        finishProgram(p);
    }
}

void connectClocks(Program& p) {
    MainWindow& form = *p.mainWindow;
    form.clockChosen = [&p](int n) { switchClock(p, n); };
    QObject::connect(form.arrangeEntry, &QAction::triggered, &form,
                     [&p] { arrangeClockWindows(p); });
    QObject::connect(form.gmtTimeHeader, &ClickLabel::doubleClicked, &form,
                     [&p] { showLocalClock(p); });
    QObject::connect(form.localTimeHeader, &ClickLabel::doubleClicked, &form, [&p] {
        p.mainWindow->setCursor(Qt::WaitCursor);
        showLocalClock(p);
        p.mainWindow->unsetCursor();
    });
    p.clocks.exitOrvant = [&p] { exitOrvant(p); };
    p.clocks.openClockColors = [&p] { openClockColorDialog(p); };
    p.clocks.openTimeFormat = [&p] { openTimeFormat(p); };
}

} // namespace

void connectMainWindow(Program& p) {
    MainWindow& form = *p.mainWindow;
    QObject::connect(form.tickTimer, &QTimer::timeout, &form, [&p] { wakeTickTimer(p); });
    for (int i = 0; i < kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        QObject::connect(form.rowTimes[row], &ClickLabel::doubleClicked, &form,
                         [&p, i] { openAlarmList(p, i); });
        QObject::connect(form.rowNames[row], &ClickLabel::doubleClicked, &form,
                         [&p, i] { chooseRowLocation(p, i); });
        for (QWidget* label : {static_cast<QWidget*>(form.rowNames[row]),
                               static_cast<QWidget*>(form.rowTimes[row])}) {
            offerLocationMenu(label, {[&p, i] { chooseRowLocationFromMenu(p, i); },
                                      [&p, i] { openAlarmList(p, i); }});
        }
    }
    QObject::connect(form.mainColoursEntry, &QAction::triggered, &form,
                     [&p] { openMainColors(p); });
    QObject::connect(form.clockColoursEntry, &QAction::triggered, &form,
                     [&p] { openClockColorDialog(p); });
    QObject::connect(form.userProgramEntry, &QAction::triggered, &form,
                     [&p] { setUserProgram(p); });
    QObject::connect(form.alarmSoundEntry, &QAction::triggered, &form,
                     [&p] { toggleAlarmSound(p); });
    QObject::connect(form.alarmOnTopEntry, &QAction::triggered, &form,
                     [&p] { toggleAlarmOnTop(p); });
    QObject::connect(form.allAlarmsEntry, &QAction::triggered, &form, [&p] { openAllAlarms(p); });
    QObject::connect(form.alarmsWhenClosedEntry, &QAction::triggered, &form,
                     [&p] { toggleAlarmsWhenClosed(p); });
    QObject::connect(form.startAtLoginEntry, &QAction::triggered, &form,
                     [&p] { toggleLoginStart(p); });
    QObject::connect(form.autoChangeEntry, &QAction::triggered, &form,
                     [&p] { toggleAutoChange(p); });
    QObject::connect(form.summerTimeNotice, &DstNotice::okPressed, &form,
                     [&p] { closeDstNotice(p); });
    QObject::connect(form.saveSetupEntry, &QAction::triggered, &form,
                     [&p] { saveSetupFromMenu(p); });
    QObject::connect(form.quitEntry, &QAction::triggered, &form, [&p] { quitFromMenu(p); });
    QObject::connect(form.userNoteEntry, &QAction::triggered, &form, [&p] { openUserNote(p); });
    QObject::connect(form.aboutEntry, &QAction::triggered, &form, [&p] { openAboutBox(p); });
    connectClocks(p);
    form.closing = [&p] {
        closeMainWindow(p);
        return false; // the program ends by itself once the user has answered
    };
}

} // namespace orvant
