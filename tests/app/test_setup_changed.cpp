// Every change the user makes to the setup marks it as changed, so that quitting offers to save
// it; start-up itself leaves it unchanged. Driven through the real labels, menu entries and
// dialogs of a started program.

#include "locations/city_list.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/main_window.h"
#include "storage/setup_changes.h"
#include "support/controls.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace orvant;
using namespace orvant::test;

namespace {

// What the user does, and how the setting it changes reads afterwards.
using Action = std::function<void(ProgramFixture&)>;
using Reading = std::function<QString(const Program&)>;

QString mark(const QAction* entry) {
    return entry->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

QString flagWithMark(std::int16_t value, const QAction* entry) {
    return QString::number(value) + QLatin1Char(' ') + mark(entry);
}

Action triggerEntry(QAction* MainWindow::*entry) {
    return [entry](ProgramFixture& f) { (f.program->mainWindow->*entry)->trigger(); };
}

// The click that comes before a double-click, then the double-click, then OK on the first city.
void chooseFirstCityForRow2(ProgramFixture& f) {
    ClickLabel* name = f.program->mainWindow->rowNames[2];
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseDClick(name, Qt::LeftButton);
    auto* dialog = f.program->mainWindow->findChild<LocationSetupDialog*>();
    QVERIFY(dialog != nullptr);
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
}

void enterUserProgram(ProgramFixture& f) {
    f.platform.expectInput(QStringLiteral("calendar.exe year.cal"));
    f.platform.expectMessage(QStringLiteral("calendar.exe year.cal"), MessageAnswer::Yes);
    f.program->mainWindow->userProgramEntry->trigger();
}

// Berlin local on row 0, New York the taskbar row, Kolkata on row 2; system-time label, time at
// the taskbar and saved positions on, alarm sound and alarm on top off; no user program.
void startWorld(ProgramFixture& f) {
    // Saved in summer, as it is on 1 July: the summer-time watch has nothing to say.
    writeWorldConfig(f, 0, [](SlotTable&, Setup& setup) { setup.localDstNow = 1; });
    f.writeDataFile(kCityListFileName, cityListFileBytes({{"Oslo, Norway", 1, 2, 0, 0, 1},
                                                          {"Lima", -5, -5, 0, 0, 0}}));
    f.platform.setNow(2026, 7, 1, 12, 0, 0);
}

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Reading)

class TestSetupChanged : public QObject {
    Q_OBJECT
private slots:
    void startUpLeavesItUnchanged();
    void everyChangeMarksIt_data();
    void everyChangeMarksIt();
};

void TestSetupChanged::startUpLeavesItUnchanged() {
    ProgramFixture f;
    startWorld(f);
    QVERIFY(f.start());
    // Start-up chose the taskbar row and the local zone, which mark the setup on their own.
    QCOMPARE(f.program->setup.taskbarSlot, 1);
    QCOMPARE(f.program->slotTable.localSlot, 0);
    QVERIFY(!setupDiffersFromSaved(*f.program));
    f.tick();
    QVERIFY(!setupDiffersFromSaved(*f.program));
}

void TestSetupChanged::everyChangeMarksIt_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<Reading>("setting");
    QTest::addColumn<QString>("after");

    QTest::newRow("row city from the location setup")
        << Action(chooseFirstCityForRow2) << Reading([](const Program& p) {
               return QString::fromStdString(p.slotTable.slot[2].name) + " / " +
                      p.mainWindow->rowNames[2]->text() + " / taskbar row " +
                      QString::number(p.setup.taskbarSlot);
           })
        << "Oslo / Oslo / taskbar row 1";
    QTest::newRow("local row from the Local menu") << Action([](ProgramFixture& f) {
        f.program->mainWindow->localEntry(2)->trigger();
    }) << Reading([](const Program& p) {
        return QString::number(p.slotTable.localSlot) + " / " + p.mainWindow->rowNames[2]->text();
    }) << "2 / * Kolkata";
    QTest::newRow("taskbar row by a click on its name") << Action([](ProgramFixture& f) {
        QTest::mouseClick(f.program->mainWindow->rowNames[4], Qt::LeftButton);
    }) << Reading([](const Program& p) { return QString::number(p.setup.taskbarSlot); })
                                                        << "4";
    QTest::newRow("GMT Display") << triggerEntry(&MainWindow::gmtDisplayEntry)
                                 << Reading([](const Program& p) {
                                        return flagWithMark(p.setup.gmtDisplay,
                                                            p.mainWindow->gmtDisplayEntry);
                                    })
                                 << "1 checked";
    QTest::newRow("Time at Taskbar")
        << triggerEntry(&MainWindow::taskbarTimeEntry) << Reading([](const Program& p) {
               return flagWithMark(p.setup.taskbarTime, p.mainWindow->taskbarTimeEntry);
           })
        << "0 unchecked";
    QTest::newRow("Alarm Sound") << triggerEntry(&MainWindow::alarmSoundEntry)
                                 << Reading([](const Program& p) {
                                        return flagWithMark(p.setup.alarmSound,
                                                            p.mainWindow->alarmSoundEntry);
                                    })
                                 << "1 checked";
    QTest::newRow("Alarm always top")
        << triggerEntry(&MainWindow::alarmOnTopEntry) << Reading([](const Program& p) {
               return flagWithMark(p.setup.alarmOnTop, p.mainWindow->alarmOnTopEntry);
           })
        << "1 checked";
    QTest::newRow("User Program") << Action(enterUserProgram) << Reading([](const Program& p) {
        return QString::fromStdString(p.setup.userProgram);
    }) << "calendar.exe year.cal";
    QTest::newRow("Save Positions")
        << triggerEntry(&MainWindow::savePositionsEntry) << Reading([](const Program& p) {
               return flagWithMark(p.setup.savePositions, p.mainWindow->savePositionsEntry);
           })
        << "0 unchecked";
}

void TestSetupChanged::everyChangeMarksIt() {
    QFETCH(Action, action);
    QFETCH(Reading, setting);
    QFETCH(QString, after);
    ProgramFixture f;
    startWorld(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    QVERIFY(!setupDiffersFromSaved(p));
    QVERIFY2(setting(p) != after, qPrintable(setting(p)));

    action(f);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(setting(p), after);
    QVERIFY(setupDiffersFromSaved(p));
}

QTEST_MAIN(TestSetupChanged)
#include "test_setup_changed.moc"
