#include "app/dst_change_watch.h"

#include "clocks/clock_top.h"
#include "clocks/local_clock.h"
#include "core/dst_change.h"
#include "core/slot_table.h"
#include "mainwin/main_window.h"
#include "mainwin/main_window_place.h"
#include "platform/busy_pointer.h"
#include "program/program.h"

#include <QCoreApplication>
#include <cmath>

namespace orvant {

namespace {

// The main window's stay-on-top mark, its "X" in the local clock's "Enable Clocks", and every
// window's place in the stack.
void setMainWindowOnTop(Program& p, bool onTop) {
    p.layout.stayOnTop[kMainWindowTopIndex] = onTop;
    if (LocalClock* local = localClockWindow(p)) {
        local->markStayOnTop(kMainWindowTopIndex, onTop);
    }
    applyStayOnTop(p);
}

// The main window comes forward at the arranged place and stays on top until OK.
void bringMainWindowForward(Program& p) {
    LayoutState& l = p.layout;
    l.mainWindowState = MainWindowState::Normal;
    takeArrangedMainPlace(l);
    MainWindow& mainWindow = *p.windows.main;
    mainWindow.setWindowState(mainWindow.windowState() & ~Qt::WindowMinimized);
    applyMainGeometry(p);
    mainWindow.show();
    setMainWindowOnTop(p, true);
    mainWindow.raise();
}

// A change that no longer holds (the local zone was changed meanwhile) stops waiting.
void settle(Program& p) {
    p.waitingDstChange.reset();
}

void askToCloseEditingWindows(Program& p) {
    MessageRequest request;
    request.text =
        QCoreApplication::translate("SummerTimeWatch", "Daylight Savings Time has changed\r\n\r\n"
                                                       "Please close all editing windows");
    request.title = QCoreApplication::translate("SummerTimeWatch", "DST Check");
    p.platform.messageBox(request);
}

// The notice's step, "for  + 1  hour" or "for  - 0:30  hours", in the translation.
QString stepText(double hours) {
    const QChar sign = hours < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const long minutes = std::lround(std::fabs(hours) * 60);
    if (minutes == 60) {
        return QCoreApplication::translate("SummerTimeWatch", "for  %1 1  hour").arg(sign);
    }
    const QString step =
        QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("SummerTimeWatch", "for  %1 %2  hours").arg(sign).arg(step);
}

} // namespace

void dstChangeWatch(Program& p) {
    const LocationSlot& local =
        p.world.slotTable.slot[static_cast<std::size_t>(p.world.slotTable.localSlot)];
    const std::optional<bool> due = localDstDueOf(local);
    if (!due || *due == p.setup.localDstNow) {
        settle(p);
        return;
    }
    if (p.setup.autoChange) {
        // "Autochange": the times have followed the change at its instant, as they always do,
        // and the change is taken without a notice.
        p.setup.localDstNow = *due;
        settle(p);
        return;
    }
    {
        BusyPointer busy(p.platform);
        if (p.editWindowOpen) {
            if (!p.waitingDstChange) {
                // Held before the question, whose answer the tick does not wait for.
                p.waitingDstChange.emplace(p.alarmHolds);
                askToCloseEditingWindows(p);
            }
            return; // alarms stay held; the tick tries again every minute
        }
        p.windows.main->showRows(false);
    }
    bringMainWindowForward(p);
    p.setup.localDstNow = *due;

    const double step = dstStepHours(local, *due);
    p.windows.main->showSummerTimeNotice(stepText(step));
    settle(p);
}

void closeDstNotice(Program& p) {
    p.windows.main->hideSummerTimeNotice();
    p.windows.main->showRows(true);
    setMainWindowOnTop(p, false);
    p.tick.lastMinute = kForceMinute;
    p.tick.lastHour = kForceHour;
}

void watchSummerTimeAgain(Program& p) {
    p.tick.lastDay = kForceDay;
    p.tick.lastMinute = kForceMinute;
}

} // namespace orvant
