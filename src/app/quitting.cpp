#include "app/quitting.h"

#include "alarms/alarm_form.h"
#include "app/closed_alarms.h"
#include "mainwin/form1.h"
#include "program/program.h"
#include "storage/layout_storage.h"
#include "storage/saveinfo.h"
#include "storage/setup_saving.h"

#include <QApplication>
#include <QTimer>

namespace orvant {

namespace {

void runClosingSteps(Program& p) {
    p.platform.closeHelp();
    if (p.setupChanged == 0) {
        endProgram(p);
        return;
    }
    p.quitMode = 1;
    openSaveDialog(p, [&p](SaveAnswer answer) {
        p.platform.closeHelp(); // the help may have been opened from the dialog
        switch (answer) {
        case kSaveQuit:
            endProgram(p);
            break;
        case kSaveYes:
            // When a file could not be written the user has been told why; the program stays,
            // so that nothing is lost without a choice.
            if (saveSetupAndLayout(p, SaveOrder::LayoutFirst)) {
                finishProgram(p);
            }
            break;
        case kSaveCancel:
            break;
        }
    });
}

} // namespace

void quitFromMenu(Program& p) {
    p.quitMode = -1;
    runClosingSteps(p);
}

void closeMainWindow(Program& p) {
    runClosingSteps(p);
}

void endProgram(Program& p) {
    if (p.setup.savePositions == 1) {
        saveLayout(p);
    }
    finishProgram(p);
}

void finishProgram(Program& p) {
    if (!handOverNextAlarm(p)) {
        return; // the user keeps ORVANT running for an alarm the desktop would not take
    }
    if (p.form1 != nullptr) {
        p.form1->Timer1->stop();
    }
    if (AlarmForm* alarm = p.alarmWindows.alarmform) {
        alarm->unload();
    }
    // No window stays on screen, whichever was open; they are deleted with the program.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    p.platform.endProgram();
}

} // namespace orvant
