#include "alarms/alarm_menu.h"

#include "mainwin/main_window.h"
#include "program/program.h"

#include <QAction>

namespace orvant {

void toggleAlarmSound(Program& p) {
    p.setupChanged = 1;
    p.setup.alarmSound = p.mainWindow->alarmSoundEntry->isChecked() ? 1 : 0;
}

void toggleAlarmOnTop(Program& p) {
    p.setupChanged = 1;
    p.setup.alarmOnTop = p.mainWindow->alarmOnTopEntry->isChecked() ? 1 : 0;
}

} // namespace orvant
