/*
 * Gathers the nine clocks and the main window with their stay-on-top marks into one array and
 * applies the marks, or hides what is unmarked in top-only mode. The marks are kept in the layout
 * by window index, but an existing local clock answers from its own check box.
 */
#include "clocks/clock_top.h"

#include "clocks/local_clock.h"
#include "mainwin/interval_show.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "widgets/window_top.h"

namespace orvant {

namespace {

// The local clock, clocks 1 to 8 and the main window, with the value that says whether each
// stays on top.
struct TopWindow {
    QWidget* window;
    bool onTop;
};

std::array<TopWindow, kClockWindowCount + 1> topWindows(Program& p) {
    std::array<TopWindow, kClockWindowCount + 1> windows{};
    for (int i = 0; i < kClockWindowCount; ++i) {
        windows[static_cast<std::size_t>(i)] = {p.windows.clocks[static_cast<std::size_t>(i)],
                                                p.layout.stayOnTop[static_cast<std::size_t>(i)]};
    }
    if (const LocalClock* local = localClockWindow(p)) {
        windows[0].onTop = local->staysOnTop();
    }
    windows[kMainWindowTopIndex] = {p.windows.main, p.layout.stayOnTop[kMainWindowTopIndex]};
    return windows;
}

} // namespace

void applyStayOnTop(Program& p) {
    const auto windows = topWindows(p);
    // Two passes over the same array give the order: with only clocks 0 and 3 marked, all other
    // windows are set first, then 0 and 3.
    for (const bool onTop : {false, true}) {
        for (const TopWindow& w : windows) {
            if (w.window != nullptr && w.onTop == onTop) {
                setStaysOnTop(w.window, onTop);
            }
        }
    }
}

void hideNonTopWindows(Program& p) {
    // Starting at 1 leaves the local clock on screen, and a double-click there is what ends the
    // mode.
    for (int n = 1; n <= kSeparateClockCount; ++n) {
        QWidget* clock = p.windows.clocks[static_cast<std::size_t>(n)];
        if (clock != nullptr && !p.layout.stayOnTop[static_cast<std::size_t>(n)]) {
            clock->hide();
        }
    }
    if (p.windows.main != nullptr && !p.layout.stayOnTop[kMainWindowTopIndex]) {
        p.windows.main->hide();
    }
}

void toggleStayMark(Program& p, LocalClock& clock, int window) {
    // The old state is read from the marker's text, so the marker and the layout value have to be
    // written together.
    const bool onTop = !clock.markedStayOnTop(window);
    clock.markStayOnTop(window, onTop);
    p.layout.stayOnTop[static_cast<std::size_t>(window)] = onTop;
    if (p.clocks.topOnlyMode) {
        // All windows are raised before the unmarked ones are hidden; the other way round, raising
        // would undo the hiding.
        raiseClocks(p);
        hideNonTopWindows(p);
    }
    applyStayOnTop(p);
}

void toggleTopOnly(Program& p, LocalClock& clock) {
    if (p.clocks.topOnlyMode) {
        p.clocks.topOnlyMode = false;
        raiseClocks(p);
        return;
    }
    p.clocks.topOnlyMode = true;
    if (!p.layout.stayOnTop[kMainWindowTopIndex]) {
        clock.keepOnTop();
    }
    hideNonTopWindows(p);
}

} // namespace orvant
