/*
 * Ties checkable menu entries to boolean settings through one table of member pointers.
 * connectMenuToggles carries a change from entry to setting, checkMenuToggles from setting to
 * entry, so a new row serves both directions.
 */
#include "app/menu_toggles.h"

#include "app/dst_change_watch.h"
#include "mainwin/local_zone.h"
#include "mainwin/main_window.h"
#include "program/program.h"

#include <QAction>
#include <QSignalBlocker>

namespace orvant {

namespace {

// Member pointers name a field without an object, so the table can be constant and is applied to
// the window and setup at hand.
struct MenuToggle {
    QAction* MainWindow::*entry;
    bool Setup::*setting;
    // What follows the change, if anything.
    void (*then)(Program&);
};

const MenuToggle kMenuToggles[] = {
    {&MainWindow::intervalSoundEntry, &Setup::intervalSound, nullptr},
    {&MainWindow::gmtDisplayEntry, &Setup::gmtDisplay, applyGmtDisplay},
    {&MainWindow::taskbarTimeEntry, &Setup::taskbarTime, nullptr},
    {&MainWindow::savePositionsEntry, &Setup::savePositions, nullptr},
    {&MainWindow::alarmSoundEntry, &Setup::alarmSound, nullptr},
    {&MainWindow::alarmOnTopEntry, &Setup::alarmOnTop, nullptr},
    {&MainWindow::autoChangeEntry, &Setup::autoChange, watchSummerTimeAgain},
};

} // namespace

void connectMenuToggles(Program& p) {
    MainWindow& mainWindow = *p.windows.main;
    for (const MenuToggle& toggle : kMenuToggles) {
        QAction* entry = mainWindow.*toggle.entry;
        // The setting is written before the follow-up runs, so the follow-up already sees the new
        // value.
        QObject::connect(entry, &QAction::toggled, &mainWindow, [&p, toggle](bool on) {
            p.setup.*toggle.setting = on;
            if (toggle.then != nullptr) {
                toggle.then(p);
            }
        });
    }
}

void checkMenuToggles(Program& p) {
    for (const MenuToggle& toggle : kMenuToggles) {
        QAction* entry = p.windows.main->*toggle.entry;
        // Without the blocker, setChecked would send toggled and run the follow-up; signals resume
        // at the end of each round.
        const QSignalBlocker quiet(entry);
        entry->setChecked(p.setup.*toggle.setting);
    }
}

} // namespace orvant
