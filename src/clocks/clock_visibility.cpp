#include "clocks/clock_visibility.h"

#include "clocks/clock_colors.h"
#include "clocks/clock_places.h"
#include "clocks/clock_top.h"
#include "clocks/clock_windows.h"
#include "clocks/local_clock.h"
#include "clocks/separate_clock.h"
#include "mainwin/clock_texts.h"
#include "mainwin/main_window.h"
#include "program/program.h"

namespace orvant {

namespace {

void markEnabled(Program& p, int clock, bool enabled) {
    if (clock == 0) {
        return;
    }
    if (p.mainWindow != nullptr) {
        p.mainWindow->refreshMenuEntries();
    }
    if (LocalClock* local = localClockWindow(p)) {
        local->markClockEnabled(clock, enabled);
    }
}

} // namespace

void showClock(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    p.layout.clockShown[i] = 1; // before the marks, which show it
    markEnabled(p, clock, true);
    if (p.clockWindows[i] == nullptr) {
        makeClockWindow(p, clock);
    }
    QWidget* window = p.clockWindows[i];
    if (auto* separate = qobject_cast<SeparateClock*>(window)) {
        separate->applyClockSize();
    }
    placeClockWindow(p, clock);
    applyClockColors(p, clock);
    drawSeparateClockTimes(p);
    window->show();
    applyStayOnTop(p);
}

void hideClock(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    p.layout.clockShown[i] = 0;
    markEnabled(p, clock, false);
    rememberClockPosition(p, clock);
    if (QWidget* window = p.clockWindows[i]) {
        // The window may be the one whose button asked for this.
        window->hide();
        window->deleteLater();
        p.clockWindows[i] = nullptr;
    }
}

void showEnabledClocks(Program& p) {
    for (int i = 0; i < kClockWindowCount; ++i) {
        if (p.layout.clockShown[static_cast<std::size_t>(i)] == 1) {
            showClock(p, i);
        }
    }
}

void switchClock(Program& p, int clock) {
    if (p.layout.clockShown[static_cast<std::size_t>(clock)] == 1) {
        hideClock(p, clock);
    } else {
        showClock(p, clock);
    }
    p.setupChanged = 1;
}

void showLocalClock(Program& p) {
    if (p.layout.clockShown[0] != 1) {
        p.setupChanged = 1;
    }
    showClock(p, 0);
}

void unloadLocalClock(Program& p) {
    p.tick.lastDay = 1;
    p.tick.lastMinute = kForceMinute;
    if (p.mainWindow != nullptr) {
        if (p.setup.gmtDisplay != 1) {
            p.mainWindow->localTimeHeader->setVisible(true);
        }
        p.mainWindow->show();
    }
    hideClock(p, 0);
    p.setupChanged = 1;
}

void arrangeClockWindows(Program& p) {
    arrangeWindows(p);
    if (LocalClock* local = localClockWindow(p)) {
        local->keepOnTop();
    }
    applyStayOnTop(p);
}

} // namespace orvant
