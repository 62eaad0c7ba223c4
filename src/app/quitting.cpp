#include "app/quitting.h"

#include "alarms/alarm_form.h"
#include "mainwin/form1.h"
#include "program/program.h"

#include <QTimer>

namespace orvant {

namespace {

void runClosingSteps(Program& p) {
    endProgram(p);
}

} // namespace

void quitFromMenu(Program& p) {
    runClosingSteps(p);
}

void closeMainWindow(Program& p) {
    runClosingSteps(p);
}

void endProgram(Program& p) {
    finishProgram(p);
}

void finishProgram(Program& p) {
    if (p.form1 != nullptr) {
        p.form1->Timer1->stop();
    }
    if (AlarmForm* alarm = p.alarmWindows.alarmform) {
        alarm->unload();
    }
    p.platform.endProgram();
}

} // namespace orvant
