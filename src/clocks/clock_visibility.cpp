/*
 * Creates, shows, hides and destroys clock windows, with layout.clockShown recording which are
 * enabled. Start-up, switching and a new location all go through showClock, which also works on a
 * window that already exists. hideClock is the way back and saves the place so that the next
 * showing can restore it.
 */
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
    // Clock 0 has no label in "Enable Clocks", and markClockEnabled would index its array with -1.
    if (clock == 0) {
        return;
    }
    if (p.windows.main != nullptr) {
        p.windows.main->refreshMenuEntries();
    }
    if (LocalClock* local = localClockWindow(p)) {
        local->markClockEnabled(clock, enabled);
    }
}

} // namespace

void showClock(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    p.layout.clockShown[i] = true; // before the marks, which show it
    markEnabled(p, clock, true);
    if (p.windows.clocks[i] == nullptr) {
        makeClockWindow(p, clock);
    }
    QWidget* window = p.windows.clocks[i];
    // The size comes before the placing, which needs the width and height to fit the window on a
    // screen. The local clock fails this cast, as its own layout sizes it.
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
    p.layout.clockShown[i] = false;
    markEnabled(p, clock, false);
    // The position can be read only while the window is still registered.
    rememberClockPosition(p, clock);
    if (QWidget* window = p.windows.clocks[i]) {
        // The window may be the one whose button asked for this.
        window->hide();
        window->deleteLater();
        // Deletion waits for the event loop, so the entry is cleared now; a showClock before then
        // makes a new window instead of using the dying one.
        p.windows.clocks[i] = nullptr;
    }
}

void showEnabledClocks(Program& p) {
    for (int i = 0; i < kClockWindowCount; ++i) {
        if (p.layout.clockShown[static_cast<std::size_t>(i)]) {
            showClock(p, i);
        }
    }
}

void switchClock(Program& p, int clock) {
    if (p.layout.clockShown[static_cast<std::size_t>(clock)]) {
        hideClock(p, clock);
    } else {
        showClock(p, clock);
    }
}

void showLocalClock(Program& p) {
    showClock(p, 0);
}

void unloadLocalClock(Program& p) {
    p.tick.lastDay = 1;
    p.tick.lastMinute = kForceMinute;
    if (p.windows.main != nullptr) {
        if (!p.setup.gmtDisplay) {
            p.windows.main->localTimeHeader->setVisible(true);
        }
        p.windows.main->show();
    }
    hideClock(p, 0);
}

void arrangeClockWindows(Program& p) {
    arrangeWindows(p);
    if (LocalClock* local = localClockWindow(p)) {
        // applyStayOnTop reads the box rather than stayOnTop[0] while this window exists, so the
        // box must be ticked first.
        local->keepOnTop();
    }
    applyStayOnTop(p);
}

} // namespace orvant
