#include "app/menu_toggles.h"

#include "app/dst_change_watch.h"
#include "mainwin/local_zone.h"
#include "mainwin/main_window.h"
#include "program/program.h"

#include <QAction>
#include <QSignalBlocker>

namespace orvant {

namespace {

struct MenuToggle {
    MenuEntry entry;
    bool Setup::*setting;
    // What follows the change, if anything.
    void (*then)(Program&);
};

const MenuToggle kMenuToggles[] = {
    {MenuEntry::IntervalSound, &Setup::intervalSound, nullptr},
    {MenuEntry::GmtDisplay, &Setup::gmtDisplay, applyGmtDisplay},
    {MenuEntry::TaskbarTime, &Setup::taskbarTime, nullptr},
    {MenuEntry::SavePositions, &Setup::savePositions, nullptr},
    {MenuEntry::AlarmSound, &Setup::alarmSound, nullptr},
    {MenuEntry::AlarmOnTop, &Setup::alarmOnTop, nullptr},
    {MenuEntry::AutoChange, &Setup::autoChange, watchSummerTimeAgain},
};

} // namespace

void connectMenuToggles(Program& p) {
    MainWindow& mainWindow = *p.windows.main;
    for (const MenuToggle& toggle : kMenuToggles) {
        QAction* entry = mainWindow.entry(toggle.entry);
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
        QAction* entry = p.windows.main->entry(toggle.entry);
        const QSignalBlocker quiet(entry);
        entry->setChecked(p.setup.*toggle.setting);
    }
}

} // namespace orvant
