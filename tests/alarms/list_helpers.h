#pragma once
// Reaching the alarm windows as a user does: a double-click on a row's time opens the list, a
// double-click on one of its rows the setup dialog.

#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/press_label.h"
#include "mainwin/main_window.h"
#include "program/program.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QTest>

namespace orvant::test {

inline AlarmListDialog* openListFromRow(Program& p, int row) {
    QTest::mouseDClick(p.mainWindow->rowTimes[static_cast<std::size_t>(row)], Qt::LeftButton);
    return p.alarmWindows.alarmList.data();
}

inline AlarmSetupDialog* openSetupAt(Program& p, int listRow) {
    QTest::mouseDClick(p.alarmWindows.alarmList->alxlab[static_cast<std::size_t>(listRow - 1)],
                       Qt::LeftButton);
    return p.alarmWindows.alarmSetup.data();
}

inline QColor background(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Chooses an entry of the location box as a click in its list does.
inline void chooseEntry(AlarmSetupDialog* s, int index) {
    s->ortsliste->setCurrentIndex(index);
    emit s->ortsliste->activated(index);
}

} // namespace orvant::test
