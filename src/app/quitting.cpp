#include "app/quitting.h"

#include "alarms/alarm_window.h"
#include "app/closed_alarms.h"
#include "app/save_setup_dialog.h"
#include "app/setup_saving.h"
#include "app/window_layout.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/setup_changes.h"
#include "storage/setup_loader.h"

#include <QApplication>
#include <QTimer>

namespace orvant {

namespace {

void runClosingSteps(Program& p) {
    p.platform.closeHelp();
    if (!setupDiffersFromSaved(p)) {
        endProgram(p);
        return;
    }
    p.askingToSaveOnQuit = true;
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
    p.askingToSaveOnQuit = true;
    runClosingSteps(p);
}

void closeMainWindow(Program& p) {
    runClosingSteps(p);
}

void endProgram(Program& p) {
    if (p.setup.savePositions) {
        saveLayout(p);
    }
    finishProgram(p);
}

void endUnattended(Program& p) {
    if (p.ending) {
        return;
    }
    p.unattended = true;
    p.platform.closeHelp();
    // As "Exit Orvant", without its busy pointer: the display may be gone. What cannot be
    // written is said on the standard error output, and the end goes on.
    saveSetup(p);
    saveLayout(p);
    finishProgram(p);
}

void endForTheSession(Program& p, bool mayAsk, const std::function<void(bool)>& done) {
    if (p.ending || !mayAsk || !setupDiffersFromSaved(p)) {
        endUnattended(p);
        done(true);
        return;
    }
    p.platform.closeHelp();
    p.askingToSaveOnQuit = true;
    openSaveDialog(p, [&p, done](SaveAnswer answer) {
        p.platform.closeHelp();
        // A file that could not be written has been reported; the session waits, so that
        // nothing is lost without a choice.
        const bool end = answer == kSaveQuit ||
                         (answer == kSaveYes && saveSetupAndLayout(p, SaveOrder::LayoutFirst));
        if (end) {
            // The session goes on ending: the next alarm is handed over without a question.
            p.unattended = true;
            if (answer == kSaveQuit) {
                endProgram(p);
            } else {
                finishProgram(p);
            }
        }
        done(end);
    });
}

void finishProgram(Program& p) {
    if (!handOverNextAlarm(p)) {
        return; // the user keeps ORVANT running for an alarm the desktop would not take
    }
    p.ending = true;
    if (p.windows.main != nullptr) {
        p.windows.main->tickTimer->stop();
    }
    if (AlarmWindow* alarm = p.windows.alarms.alarmWindow) {
        alarm->unload();
    }
    // No window stays on screen, whichever was open; they are deleted with the program.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    p.platform.endProgram();
}

} // namespace orvant
