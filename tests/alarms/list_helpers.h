#pragma once
// Reaching the alarm windows as a user does: a double-click on a row's time opens the list, a
// double-click on one of its rows the setup dialog.

#include "alarms/press_label.h"
#include "alarms/setalarm.h"
#include "alarms/xalarm.h"
#include "mainwin/form1.h"
#include "program/program.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QTest>

namespace orvant::test {

inline XAlarm* openListFromRow(Program& p, int row) {
    QTest::mouseDClick(p.form1->zeit[static_cast<std::size_t>(row)], Qt::LeftButton);
    return p.alarmWindows.xalarm.data();
}

inline SetAlarm* openSetupAt(Program& p, int listRow) {
    QTest::mouseDClick(p.alarmWindows.xalarm->alxlab[static_cast<std::size_t>(listRow - 1)],
                       Qt::LeftButton);
    return p.alarmWindows.setalarm.data();
}

inline QColor background(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Chooses an entry of the location box as a click in its list does.
inline void chooseEntry(SetAlarm* s, int index) {
    s->ortsliste->setCurrentIndex(index);
    emit s->ortsliste->activated(index);
}

} // namespace orvant::test
