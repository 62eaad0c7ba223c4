#pragma once
// Reaching the alarm windows as a user does: a double-click on a row's time opens the list, a
// double-click on one of its rows the setup dialog.

#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/all_alarms.h"
#include "alarms/press_label.h"
#include "alarms/updown_bar.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "support/controls.h"
#include "widgets/click_label.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <QTreeWidget>

namespace orvant::test {

inline AlarmListDialog* openListFromRow(Program& p, int row) {
    QTest::mouseDClick(p.windows.main->rowTimes[static_cast<std::size_t>(row)], Qt::LeftButton);
    return p.windows.alarms.alarmList.data();
}

// The alarm list's position number and alarm text of the row at `index` (0 is row 1).
inline PressLabel* listNumber(const AlarmListDialog& list, int index) {
    return control<PressLabel>(list, qPrintable(QStringLiteral("alarmx%1").arg(index + 1)));
}

inline PressLabel* listRow(const AlarmListDialog& list, int index) {
    return control<PressLabel>(list, qPrintable(QStringLiteral("alxlab%1").arg(index + 1)));
}

// The lines of the list of every alarm.
inline QTreeWidget* alarmLines(const AllAlarmsDialog& list) {
    return control<QTreeWidget>(list, "alarmlines");
}

inline AlarmSetupDialog* openSetupAt(Program& p, int listRow) {
    QTest::mouseDClick(orvant::test::listRow(*p.windows.alarms.alarmList, listRow - 1),
                       Qt::LeftButton);
    return p.windows.alarms.alarmSetup.data();
}

inline QColor background(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// The alarm setup's location box.
inline QComboBox* locationChooser(const AlarmSetupDialog& setup) {
    return control<QComboBox>(setup, "ortsliste");
}

// The local time the alarm setup shows the alarm ringing at.
inline QString localAlarmText(const AlarmSetupDialog& setup) {
    return control<ClickLabel>(setup, "lb_localalarm")->text();
}

// Moves the alarm setup's bars to a date and time on its location's clock, day first.
inline void setAlarmControls(AlarmSetupDialog& setup, int day, int month, int year, int hour,
                             int minute) {
    control<UpDownBar>(setup, "dayscroll")->setUpDownValue(day);
    control<UpDownBar>(setup, "monthscroll")->setUpDownValue(month);
    control<UpDownBar>(setup, "yearscroll")->setUpDownValue(year - 1900);
    control<UpDownBar>(setup, "hourscroll")->setUpDownValue(hour);
    control<UpDownBar>(setup, "minscroll")->setUpDownValue(minute);
}

// Chooses an entry of the location box as a click in its list does.
inline void chooseEntry(AlarmSetupDialog* s, int index) {
    locationChooser(*s)->setCurrentIndex(index);
    emit locationChooser(*s)->activated(index);
}

} // namespace orvant::test
