// The menu of a main-window row and of a clock window: opened by a right click, the Menu key or
// Shift+F10, its entries open the location setup and the alarm list for that row's or that
// clock's location, and a city taken there goes into that slot alone.

#include "alarms/alarm_list_dialog.h"
#include "clocks/clock_fixture.h"
#include "locations/city_list.h"
#include "locations/location_fixture.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "support/controls.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

enum class Opening { RightClick, MenuKey, ShiftF10 };

struct Started {
    Started() {
        // Clocks 1 and 2 and the local clock shown; Tokyo on clock 1, Greenwich on clock 2.
        if (!startWithLayout(f, enable({0, 1, 2}))) {
            qFatal("start-up failed");
        }
        f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    }
    Program& p() { return *f.program; }
    ProgramFixture f;
};

// The widget that carries the menu: "row N", "row N time", "clock N" (0 the local clock).
QWidget* target(Program& p, const QString& where) {
    const QStringList words = where.split(QLatin1Char(' '));
    const auto n = static_cast<std::size_t>(words[1].toInt());
    if (words[0] == "row") {
        return words.size() > 2 ? static_cast<QWidget*>(p.windows.main->rowTimes[n])
                                : p.windows.main->rowNames[n];
    }
    return p.windows.clocks[n].data();
}

QMenu* openMenu(QWidget* on, Opening opening) {
    on->window()->show();
    on->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(on->window())) {
        return nullptr;
    }
    switch (opening) {
    case Opening::RightClick: {
        // What the window system makes of a right click: a menu request at the pointer, sent to
        // the widget under it and passed up to its parents until one takes it.
        QWidget* under = on->childAt(on->rect().center());
        if (under == nullptr) {
            under = on;
        }
        const QPoint at = under->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, under->mapToGlobal(at));
        QCoreApplication::sendEvent(under, &request);
        break;
    }
    case Opening::MenuKey:
    case Opening::ShiftF10: {
        on->setFocus(Qt::OtherFocusReason);
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            focus = on;
        }
        if (opening == Opening::MenuKey) {
            QTest::keyClick(focus, Qt::Key_Menu);
        } else {
            QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        }
        break;
    }
    }
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Chooses the entry as a user does with the keys: it is made the current one and Return taken.
void choose(QMenu& menu, const char* entry) {
    QAction* action = menu.findChild<QAction*>(QString::fromLatin1(entry));
    QVERIFY(action != nullptr);
    QVERIFY(action->isEnabled());
    menu.setActiveAction(action);
    QTest::keyClick(&menu, Qt::Key_Return);
}

LocationSetupDialog* openLocationSetup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* setup = qobject_cast<LocationSetupDialog*>(w);
            setup != nullptr && setup->isVisible()) {
            return setup;
        }
    }
    return nullptr;
}

int slotOf(Program& p, const QString& where) {
    const QStringList words = where.split(QLatin1Char(' '));
    const int n = words[1].toInt();
    if (words[0] == "row") {
        return n;
    }
    return n == 0 ? p.world.slotTable.localSlot : 11 + n;
}

} // namespace

class LocationMenusTest : public QObject {
    Q_OBJECT
private slots:
    void menuEntries_data();
    void menuEntries();
    void rowsTakeTheFocusInTurn();
};

void LocationMenusTest::menuEntries_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("opening");
    const QStringList places = {"row 2", "row 9 time", "row 0", "clock 1", "clock 2", "clock 0"};
    for (const QString& where : places) {
        QTest::addRow("%s, right click", qPrintable(where)) << where << int(Opening::RightClick);
    }
    QTest::newRow("row 3, Menu key") << "row 3" << int(Opening::MenuKey);
    QTest::newRow("row 7, Shift+F10") << "row 7" << int(Opening::ShiftF10);
    QTest::newRow("clock 2, Menu key") << "clock 2" << int(Opening::MenuKey);
    QTest::newRow("clock 0, Shift+F10") << "clock 0" << int(Opening::ShiftF10);
}

void LocationMenusTest::menuEntries() {
    QFETCH(QString, where);
    QFETCH(int, opening);
    const int slot = [&] {
        Started s;
        return slotOf(s.p(), where);
    }();

    // The alarm list, in the time of the slot.
    {
        Started s;
        Program& p = s.p();
        QMenu* menu = openMenu(target(p, where), static_cast<Opening>(opening));
        QVERIFY2(menu != nullptr, "no menu");
        QCOMPARE(menu->actions().size(), 2);
        choose(*menu, "menualarms");
        QVERIFY(p.windows.alarms.alarmList != nullptr);
        QVERIFY(p.windows.alarms.alarmList->isVisible());
        QCOMPARE(p.alarms.alarmSlot, std::int16_t(slot));
        QVERIFY(openLocationSetup() == nullptr);
    }

    // The location setup, whose city goes into the slot and nowhere else.
    Started s;
    Program& p = s.p();
    // The taskbar row chosen by a click some time before.
    QTest::mouseClick(p.windows.main->rowNames[5], Qt::LeftButton);
    QCOMPARE(p.setup.taskbarSlot, std::int16_t{5});
    const SlotTable before = p.world.slotTable;
    QMenu* menu = openMenu(target(p, where), static_cast<Opening>(opening));
    QVERIFY2(menu != nullptr, "no menu");
    if (slot == p.world.slotTable.localSlot) {
        s.f.platform.expectMessage(QStringLiteral("Changing current Local Time Base"),
                                   MessageAnswer::Ok);
    }
    choose(*menu, "menulocation");
    QVERIFY(s.f.platform.allExpectedShown());
    LocationSetupDialog* setup = openLocationSetup();
    QVERIFY(setup != nullptr);
    QVERIFY(p.windows.alarms.alarmList == nullptr);
    // Whichever of the two cities the slot does not hold.
    const QString city = before.slot[static_cast<std::size_t>(slot)].name == "London"
                             ? QStringLiteral("New York")
                             : QStringLiteral("London");
    pick(*cityChooser(*setup), chooserNames(*cityChooser(*setup)).indexOf(city));
    QTest::mouseClick(button(*setup, "ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int i = 0; i < kSlotCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        QCOMPARE(QString::fromStdString(p.world.slotTable.slot[k].name),
                 i == slot ? city : QString::fromStdString(before.slot[k].name));
    }
    // No click chose a taskbar row on the way.
    QCOMPARE(p.setup.taskbarSlot, std::int16_t{5});
}

// Tab goes from row to row in the main window, and the Menu key opens the focused row's menu.
void LocationMenusTest::rowsTakeTheFocusInTurn() {
    Started s;
    Program& p = s.p();
    p.windows.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.windows.main));
    p.windows.main->rowNames[0]->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> visited;
    for (int i = 0; i < kRowCount; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        visited.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (ClickLabel* row : p.windows.main->rowNames) {
        QVERIFY2(visited.contains(row), qPrintable(row->objectName()));
    }
    // The time of a row is no stop of its own: a click on it focuses the row.
    QTest::mouseClick(p.windows.main->rowTimes[4], Qt::LeftButton);
    QVERIFY(p.windows.main->rowNames[4]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    choose(*menu, "menualarms");
    QVERIFY(p.windows.alarms.alarmList != nullptr);
    QCOMPARE(p.alarms.alarmSlot, std::int16_t{4});
}

QTEST_MAIN(LocationMenusTest)
#include "test_location_menus.moc"
