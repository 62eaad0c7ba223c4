/*
 * Carries a chosen city from the location setup into the slot table and on to the menu entries,
 * the label in "Enable Clocks" and the clock's own window, and opens the alarm lists. The choice
 * arrives through a callback, and clockLocationChosen does all the updating. Separate clocks work
 * on slot 11 + n, the local clock on localSlot.
 */
#include "clocks/clock_clicks.h"

#include "alarms/alarm_list_dialog.h"
#include "clocks/clock_places.h"
#include "clocks/clock_visibility.h"
#include "clocks/local_clock.h"
#include "locations/location_setup_dialog.h"
#include "locations/row_location.h"
#include "mainwin/clock_texts.h"
#include "mainwin/main_window.h"
#include "program/program.h"

namespace orvant {

namespace {

void clockLocationChosen(Program& p, int clock, const std::optional<ChosenLocation>& chosen) {
    if (!chosen) {
        return;
    }
    // Clock 1 writes slot 12 and clock 8 slot 19.
    const auto slot = static_cast<std::size_t>(11 + clock);
    assignLocation(p.world.slotTable.slot[slot], *chosen);
    // A special-dates city saved in an earlier year takes this year's days now.
    refreshSlotRuleDates(p.world.slotTable, p.world.ruleDates, p.systemTime());
    if (p.windows.main != nullptr) {
        p.windows.main->refreshMenuEntries();
    }
    if (LocalClock* local = localClockWindow(p)) {
        local->setClockName(clock, QString::fromStdString(chosen->name));
    }
    // showClock moves the window to its stored place, so a clock dragged since the last save would
    // jump back if the present places were not stored first.
    rememberClockPositions(p);
    showClock(p, clock);
    p.updateOffsetsNow();
    drawSeparateClockTimes(p);
}

} // namespace

void chooseClockLocation(Program& p, int clock) {
    // A clock can be hidden and destroyed before the answer comes; the QPointer then reads null
    // and the cursor reset is skipped.
    QPointer<QWidget> window = p.windows.clocks[static_cast<std::size_t>(clock)];
    if (window != nullptr) {
        window->setCursor(Qt::WaitCursor);
    }
    openLocationSetup(p, window, [&p, clock, window](const std::optional<ChosenLocation>& chosen) {
        if (window != nullptr) {
            window->unsetCursor();
        }
        clockLocationChosen(p, clock, chosen);
    });
}

void openClockAlarmList(Program& p, int clock) {
    QWidget* window = p.windows.clocks[static_cast<std::size_t>(clock)];
    openAlarmList(p, 11 + clock);
    if (window != nullptr && p.windows.alarms.alarmList != nullptr) {
        window->setCursor(Qt::WaitCursor);
        // Passing the window as context drops the connection when the clock is destroyed before
        // the list, so the lambda does not run on a dead window.
        QObject::connect(p.windows.alarms.alarmList.data(), &QObject::destroyed, window,
                         [window] { window->unsetCursor(); });
    }
}

void openLocalClockAlarmList(Program& p) {
    openAlarmList(p, p.world.slotTable.localSlot);
}

void chooseLocalClockLocation(Program& p) {
    chooseRowLocationFromMenu(p, p.world.slotTable.localSlot);
}

} // namespace orvant
