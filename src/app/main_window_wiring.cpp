#include "app/main_window_wiring.h"

#include "accessories/form3.h"
#include "accessories/user_program_start.h"
#include "accessories/userhelp.h"
#include "alarms/alarm_menu.h"
#include "alarms/xalarm.h"
#include "app/quitting.h"
#include "app/tick_wake.h"
#include "locations/row_location.h"
#include "mainwin/form1.h"
#include "program/program.h"
#include "storage/setup_saving.h"

#include <QAction>
#include <QTimer>

namespace orvant {

void connectMainWindow(Program& p) {
    Form1& form = *p.form1;
    QObject::connect(form.Timer1, &QTimer::timeout, &form, [&p] { wakeTimer1(p); });
    for (int i = 0; i < kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        QObject::connect(form.zeit[row], &ClickLabel::doubleClicked, &form,
                         [&p, i] { openAlarmList(p, i); });
        QObject::connect(form.ort[row], &ClickLabel::doubleClicked, &form,
                         [&p, i] { chooseRowLocation(p, i); });
    }
    QObject::connect(form.mn_cal, &QAction::triggered, &form, [&p] { setUserProgram(p); });
    QObject::connect(form.al_sound, &QAction::triggered, &form, [&p] { toggleAlarmSound(p); });
    QObject::connect(form.al_top, &QAction::triggered, &form, [&p] { toggleAlarmOnTop(p); });
    QObject::connect(form.setupsave, &QAction::triggered, &form, [&p] { saveSetupFromMenu(p); });
    QObject::connect(form.clockende, &QAction::triggered, &form, [&p] { quitFromMenu(p); });
    QObject::connect(form.userhelpmenu, &QAction::triggered, &form, [&p] { openUserNote(p); });
    QObject::connect(form.logo, &QAction::triggered, &form, [&p] { openAboutBox(p); });
    form.closing = [&p] {
        closeMainWindow(p);
        return false; // the program ends by itself once the user has answered
    };
}

} // namespace orvant
