#include "app/startup.h"

#include "accessories/user_program_start.h"
#include "alarms/alarm_storage.h"
#include "app/closed_alarms.h"
#include "app/computer_zone_check.h"
#include "app/dst_change_watch.h"
#include "app/login_start.h"
#include "app/main_window_wiring.h"
#include "app/menu_toggles.h"
#include "app/sleep_wake.h"
#include "app/tick_wake.h"
#include "app/window_layout.h"
#include "clocks/clock_visibility.h"
#include "core/zone_law.h"
#include "locations/first_start_world.h"
#include "mainwin/clock_texts.h"
#include "mainwin/interval_show.h"
#include "mainwin/local_zone.h"
#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "mainwin/main_window_place.h"
#include "mainwin/row_names.h"
#include "mainwin/taskbar_time.h"
#include "platform/busy_pointer.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/data_folder.h"
#include "storage/setup_changes.h"
#include "storage/setup_loader.h"
#include "widgets/centre_over.h"

#include <QCoreApplication>
#include <QTimer>
#include <optional>

namespace orvant {

namespace {

// The menu entries that carry the names are made, named, when their menus first open.
void captionRows(Program& p) {
    setRowNames(*p.windows.main, [&p](int row) {
        return QString::fromStdString(p.world.slotTable.slot[static_cast<std::size_t>(row)].name);
    });
}

void showMainWindow(Program& p) {
    // The time labels' fixed sizes make the window's least size: known before the window is
    // mapped, it is not resized again once on screen. The formats are built again in their turn.
    buildFormatPatterns(p);
    applyMainGeometry(p);
    applyMainStayOnTop(p);
    handleResize(p);
    p.windows.main->show();
}

} // namespace

bool startUp(Program& p) {
    placeModalWindows(*QCoreApplication::instance());
    removeStaleTemporaries(p.files.dir.toStdString());
    p.files.firstStart = holdsNoDataFiles(p.files.dir.toStdString());
    BusyPointer busy(p.platform);
    p.windows.main = new MainWindow(p);
    p.windows.adopt(p.windows.main);
    connectMainWindow(p);
    const ScopedFlag::Guard startingUp(p.startingUp);

    // A new user starts in a world made from the computer's zone database. The files a first
    // start writes (the world and the layout) are put in place together once all are made,
    // before the main window is shown: once it is seen they are there. Nothing reads them back
    // before.
    if (p.files.firstStart) {
        stageDataFiles(p.files);
    }
    const bool worldMade = p.files.firstStart && startWithZoneWorld(p, systemZoneDir());
    if (!(worldMade || loadSetup(p)) || !loadLayout(p)) {
        commitDataFiles(p);
        return false;
    }
    captionRows(p);
    applyWindowColors(p);
    selectTaskbarRow(p, p.setup.taskbarSlot);
    selectLocal(p, p.world.slotTable.localSlot, LocalChange::Quiet);
    commitDataFiles(p);
    showMainWindow(p);
    chooseShowInterval(p, p.setup.showInterval);
    std::optional<AlarmHold> alarmsWaitForStartUp(std::in_place, p.alarmHolds);
    loadAlarmsAtStartUp(p);

    showEnabledClocks(p);
    // The formats were built for the main window; the clocks just made take the fonts.
    applyClockFonts(p);

    // The rule dates follow the local row's year, which needs its offset first.
    p.updateOffsetsNow();
    refreshSlotRuleDates(p.world.slotTable, p.world.ruleDates, p.systemTime());
    p.updateOffsetsNow();
    // The settings as read, with what start-up itself worked out; a summer-time change
    // noticed now is one to save.
    rememberSavedSetup(p);
    // A change of summer time while ORVANT was not running is noticed now.
    dstChangeWatch(p);
    drawMainTimes(p);
    applyRowColors(p);

    applyGmtDisplay(p);
    checkMenuToggles(p);
    startClosedAlarms(p);
    markLoginStart(p);
    checkUserProgram(p);
    startComputerZoneWatch(p);
    startSleepWatch(p);

    alarmsWaitForStartUp.reset();
    armTickTimer(p);
    return true;
}

} // namespace orvant
