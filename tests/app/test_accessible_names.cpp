// Every bar of the editing windows, every message box and the zone database's filter field and
// list have a name of its own for screen readers and for tests that drive the windows through
// the accessibility bus: none shows a caption of its own.

#include "alarms/alarm_fixture.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/alarm_window.h"
#include "alarms/list_helpers.h"
#include "locations/city_list.h"
#include "locations/city_list_editor.h"
#include "locations/location_fixture.h"
#include "locations/zone_picker.h"
#include "support/program_fixture.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

// Starts the whole program on a fixture with prepared files and a set clock, opens one window as a
// user would, and asks Qt's accessibility layer for the names of its controls. The bars of a
// window must each have a name, and no two in that window the same. Message boxes must have one
// fixed name, and the zone picker's filter field and list two different ones. The files are
// written and the clock is set before the program starts.
class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyBarIsNamed_data();
    void everyBarIsNamed();
    void messageBoxIsNamed_data();
    void messageBoxIsNamed();
    void zoneDatabaseControlsAreNamed();
};

namespace {

// A widget without an accessible interface gives an empty string, so a caller's check fails there
// instead of following a null pointer.
QString spokenName(QWidget* w) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
    return spoken != nullptr ? spoken->text(QAccessible::Name) : QString();
}

} // namespace

void AccessibleNamesTest::everyBarIsNamed_data() {
    QTest::addColumn<QString>("window");
    // The string does two jobs: it selects how the window is opened, and it is the object name
    // that window must have.
    QTest::newRow("city list editor") << "listedit";
    QTest::newRow("alarm list") << "xalarm";
    QTest::newRow("alarm setup") << "setalarm";
}

void AccessibleNamesTest::everyBarIsNamed() {
    QFETCH(QString, window);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    f.platform.setNow(2027, 3, 10, 9, 0, 30);
    QVERIFY(f.start());
    Program& p = *f.program;
    QWidget* shown = nullptr;
    // Holds only the list editor, which is opened without a parent; the alarm dialogs are merely
    // pointed at. Declared after the fixture, it is destroyed first, while the program still
    // exists.
    std::unique_ptr<QWidget> owned;
    if (window == "listedit") {
        owned.reset(openListEditor(p, nullptr, [](bool) {}));
        shown = owned.get();
    } else {
        shown = openListFromRow(p, 0);
        if (window == "setalarm") {
            // The setup is reached through the alarm list, so the list is opened first in both
            // cases.
            shown = openSetupAt(p, 1);
        }
    }
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->objectName(), window);

    // The window's own bars; a text box's or a list's scroll bars belong to that control.
    QList<QAbstractSlider*> bars;
    // The search goes through all levels, and QScrollBar is a QAbstractSlider too, so it also
    // finds the scroll bars inside text boxes and lists.
    for (QAbstractSlider* bar : shown->findChildren<QAbstractSlider*>()) {
        bool inScrollArea = false;
        // Climbs from the bar to the window, which is itself not examined; a scroll area anywhere
        // on the way rules the bar out.
        for (QWidget* w = bar->parentWidget(); w != nullptr && w != shown; w = w->parentWidget()) {
            inScrollArea = inScrollArea || qobject_cast<QAbstractScrollArea*>(w) != nullptr;
        }
        if (!inScrollArea) {
            bars << bar;
        }
    }
    // With no bars the loop below would pass without having checked a thing.
    QVERIFY(!bars.isEmpty());
    QSet<QString> names;
    for (QAbstractSlider* bar : bars) {
        // As a screen reader gets it, through the accessibility layer.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(spoken != nullptr);
        const QString name = spoken->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(bar->objectName() + " has no name"));
        QVERIFY2(!names.contains(name), qPrintable(bar->objectName() + " shares " + name));
        names.insert(name);
    }
}

void AccessibleNamesTest::messageBoxIsNamed_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("alarm setup") << "setalarm";
    QTest::newRow("alarm window") << "alarmform";
}

// The box where an alarm's message is typed, and where it shows when the alarm fires.
void AccessibleNamesTest::messageBoxIsNamed() {
    QFETCH(QString, window);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    Program* started = nullptr;
    QWidget* shown = nullptr;
    if (window == "setalarm") {
        f.platform.setNow(2027, 3, 10, 9, 0, 30);
        QVERIFY(f.start());
        started = f.program.get();
        openListFromRow(*started, 0);
        shown = openSetupAt(*started, 1);
    } else {
        // This window appears only when an alarm fires, so one is stored for 09:01:00 Berlin time.
        // The program starts at 09:00:59, and the second tick, one second later, makes the alarm
        // due.
        SlotTable berlin;
        berlin.slot[0] = {"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
        f.writeDataFile(
            kAlarmFileName,
            alarmFileFor({alarmAtLocation(berlin.slot[0], makeDateTime(2027, 3, 10, 9, 1, 0))}));
        f.platform.setNow(2027, 3, 10, 9, 0, 59);
        QVERIFY(f.start());
        started = f.program.get();
        f.tick();
        f.platform.advanceSeconds(1);
        f.tick();
        shown = started->windows.alarms.alarmWindow.data();
    }
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->objectName(), window);
    const QList<QPlainTextEdit*> boxes = shown->findChildren<QPlainTextEdit*>();
    // Exactly one box, so that front() below is valid and there is no doubt which box is meant.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(spokenName(boxes.front()), "Alarm message");
}

void AccessibleNamesTest::zoneDatabaseControlsAreNamed() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    f.platform.setNow(2027, 3, 10, 9, 0, 30);
    QVERIFY(f.start());
    std::unique_ptr<CityListEditor> editor(openListEditor(*f.program, nullptr, [](bool) {}));
    QCOMPARE(spokenName(button(*editor, "fromDatabase")), "From Zone Database...");
    QTest::mouseClick(button(*editor, "fromDatabase"), Qt::LeftButton);
    // The picker is looked up as a child of the editor right after the click, which returns while
    // the picker is still there.
    auto* picker = editor->findChild<ZonePicker*>();
    QVERIFY(picker != nullptr);
    QSet<QString> names;
    // Direct children only: the parts that Qt builds inside the list, such as its viewport, are
    // not controls of the picker.
    for (QWidget* control : picker->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit*>(control) == nullptr &&
            qobject_cast<QAbstractItemView*>(control) == nullptr) {
            continue;
        }
        const QString name = spokenName(control);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + " has no name"));
        QVERIFY2(!names.contains(name), qPrintable(control->objectName() + " shares " + name));
        names.insert(name);
    }
    // A repeated name has already failed above, so two names mean two controls: a missing field or
    // list shows up here.
    QCOMPARE(names.size(), 2);
    QTest::mouseClick(button(*picker, "cancel"), Qt::LeftButton);
    // The line of what a city follows is read out as it reads.
    QTest::keyClick(cityChooser(*editor), Qt::Key_Down);
    QCOMPARE(editor->selectedEntry(), 0);
    QCOMPARE(spokenName(label(*editor, "zoneNote")), label(*editor, "zoneNote")->text());
    // Two empty strings would also have passed the comparison above.
    QVERIFY(!label(*editor, "zoneNote")->text().isEmpty());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(AccessibleNamesTest)
#include "test_accessible_names.moc"
