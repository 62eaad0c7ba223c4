#include "app/main_window_wiring.h"

#include "accessories/form3.h"
#include "accessories/user_program_start.h"
#include "accessories/userhelp.h"
#include "alarms/alarm_menu.h"
#include "alarms/xalarm.h"
#include "app/main_tick.h"
#include "app/quitting.h"
#include "appearance/colors.h"
#include "appearance/scolors.h"
#include "locations/row_location.h"
#include "mainwin/form1.h"
#include "program/program.h"
#include "storage/setup_saving.h"
#include "widgets/palette_color.h"

#include <QAction>
#include <QTimer>

namespace orvant {

namespace {

// Until the clock windows have their own, a clock window that exists takes its two colours as
// a whole.
void paintClockWindow(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    if (QWidget* window = p.clockWindows[i]) {
        paintColors(*window, p.layout.clockTextColor[i], p.layout.clockBackColor[i]);
    }
}

} // namespace

void connectMainWindow(Program& p) {
    Form1& form = *p.form1;
    QObject::connect(form.Timer1, &QTimer::timeout, &form, [&p] { runTick(p); });
    for (int i = 0; i < kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        QObject::connect(form.zeit[row], &ClickLabel::doubleClicked, &form,
                         [&p, i] { openAlarmList(p, i); });
        QObject::connect(form.ort[row], &ClickLabel::doubleClicked, &form,
                         [&p, i] { chooseRowLocation(p, i); });
    }
    QObject::connect(form.farben, &QAction::triggered, &form, [&p] { openMainColors(p); });
    QObject::connect(form.sfarben, &QAction::triggered, &form, [&p] {
        openClockColors(p, p.form1, [&p](int clock) { paintClockWindow(p, clock); });
    });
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
