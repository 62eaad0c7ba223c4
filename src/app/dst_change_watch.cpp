#include "app/dst_change_watch.h"

#include "core/dst_change.h"
#include "core/slot_table.h"
#include "mainwin/dst_notice.h"
#include "mainwin/form1.h"
#include "platform/busy_pointer.h"
#include "program/program.h"
#include "storage/window_places.h"

#include <QAction>

namespace orvant {

namespace {

void showRows(Program& p, bool shown) {
    for (std::size_t i = 0; i < kRowCount; ++i) {
        p.form1->ort[i]->setVisible(shown);
        p.form1->zeit[i]->setVisible(shown);
    }
}

// The main window comes forward at the arranged place and stays on top until OK.
void bringMainWindowForward(Program& p) {
    LayoutState& l = p.layout;
    l.mainWindowState = kWindowNormal;
    l.mainTop = kArrangedMainTop;
    l.mainLeft = kArrangedMainLeft;
    l.mainWidth = kArrangedMainWidth;
    l.mainHeight = kArrangedMainHeight;
    Form1& form = *p.form1;
    form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
    applyMainGeometry(p);
    form.show();
    l.stayOnTop[kMainWindowTopIndex] = 1;
    applyMainStayOnTop(p);
    form.raise();
}

// A change that no longer holds (the local zone was changed meanwhile) stops waiting.
void settle(Program& p) {
    if (p.dstChangePending == 1) {
        p.dstChangePending = 0;
        p.alarmsHeld = 0;
    }
}

void askToCloseEditingWindows(Program& p) {
    MessageRequest request;
    request.text = QStringLiteral("Daylight Savings Time has changed\r\n\r\n"
                                  "Please close all editing windows");
    request.title = QStringLiteral("DST Check");
    p.platform.messageBox(request);
}

} // namespace

void dstChangeWatch(Program& p) {
    const LocationSlot& local = p.slotTable.slot[static_cast<std::size_t>(p.slotTable.localSlot)];
    const std::optional<std::int16_t> due = localDstDueOf(local);
    p.localDstDue = due.value_or(0);
    if (!due || *due == p.setup.localDstNow) {
        settle(p);
        return;
    }
    {
        BusyPointer busy(p.platform);
        p.alarmsHeld = 1;
        if (p.editWindowOpen == 1) {
            if (p.dstChangePending != 1) {
                p.dstChangePending = 1;
                askToCloseEditingWindows(p);
            }
            return; // alarms stay held; the tick tries again every minute
        }
        p.setupChanged = 1;
        showRows(p, false);
    }
    bringMainWindowForward(p);
    p.setup.localDstNow = *due;

    const double step = dstStepHours(local, *due);
    const QString stepText = QString::fromStdString(stepCaption(step));
    if (computerTookStep(p.platform, local, *due)) {
        p.form1->dst_frame->present(DstNoticeKind::ChangedItself, stepText, {});
    } else if (p.setup.autoChange != 1) {
        p.form1->dst_frame->present(DstNoticeKind::SetByHand, stepText, {});
    } else {
        // The clock moves by the zone's own step, date and all.
        const ClockChange change = p.platform.stepClock(step * 3600);
        // The tick must not take ORVANT's own step for an hour change or a jump.
        p.tick.lastHour = static_cast<std::int16_t>(splitSerial(p.platform.now()).hour);
        p.clockJump.restart();
        // Places that change at the same moment were judged on the clock before the step.
        updateOffsets(p.slotTable, p.platform, p.setup.localDstNow);
        p.form1->dst_frame->present(change.changed ? DstNoticeKind::ChangedByOrvant
                                                   : DstNoticeKind::ChangeFailed,
                                    stepText, change.error);
    }
    p.alarmsHeld = 0;
    p.dstChangePending = 0;
}

void closeDstNotice(Program& p) {
    p.form1->dst_frame->hide();
    showRows(p, true);
    p.layout.stayOnTop[kMainWindowTopIndex] = 0;
    applyMainStayOnTop(p);
    p.tick.lastMinute = kForceMinute;
    p.tick.lastHour = kForceHour;
}

void toggleAutoChange(Program& p) {
    p.setupChanged = 1;
    p.setup.autoChange = p.form1->autodst->isChecked() ? 1 : 0;
    p.tick.lastDay = kForceDay;
    p.tick.lastMinute = kForceMinute;
}

} // namespace orvant
