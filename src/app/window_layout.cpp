/*
 * Moves places between the windows and the layout state on one side and the layout file on the
 * other. Loading arranges the windows only when defaults were taken.
 */
#include "app/window_layout.h"

#include "clocks/clock_places.h"
#include "mainwin/main_window.h"
#include "mainwin/main_window_place.h"
#include "program/program.h"
#include "storage/layout_storage.h"

namespace orvant {

bool loadLayout(Program& p) {
    switch (readLayout(p)) {
    case LayoutRead::Read:
        return true;
    case LayoutRead::Defaults:
        arrangeWindows(p);
        // The result is not looked at: start-up goes on even when this first write fails.
        saveLayout(p);
        return true;
    case LayoutRead::Refused:
        break;
    }
    return false;
}

bool saveLayout(Program& p) {
    rememberClockPositions(p);
    LayoutState& l = p.layout;
    const bool minimised = l.mainWindowState == MainWindowState::Minimised;
    if (minimised) {
        // Only a restored window has a normal place to take; it stays restored.
        p.windows.main->showNormal();
    }
    rememberMainGeometry(p);
    // Uses the state read before showNormal(), so the file still says minimised.
    l.mainWindowState = minimised ? MainWindowState::Minimised : MainWindowState::Normal;
    return writeLayout(p);
}

} // namespace orvant
