/*
 * Copies the checked state of the main window's two alarm entries into the setup, whatever it held
 * before.
 */
#include "alarms/alarm_menu.h"

#include "mainwin/main_window.h"
#include "program/program.h"

#include <QAction>

namespace orvant {

void toggleAlarmSound(Program& p) {
    p.setup.alarmSound = p.mainWindow->alarmSoundEntry->isChecked();
}

void toggleAlarmOnTop(Program& p) {
    p.setup.alarmOnTop = p.mainWindow->alarmOnTopEntry->isChecked();
}

} // namespace orvant
