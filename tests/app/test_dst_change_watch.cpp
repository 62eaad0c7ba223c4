// The summer-time change watch on the started program: the notice at the local row's change, in
// the second it falls, whatever zone the computer is set to; Autochange, which takes the change
// without the notice; a change that waits for editing windows, and the OK button.

#include "../alarms/alarm_fixture.h"
#include "clocks/local_clock.h"
#include "core/date_pattern.h"
#include "mainwin/dst_notice.h"
#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "storage/layout_file.h"
#include "storage/setup_changes.h"
#include "support/find_control.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

enum class Change { Spring, Autumn };

const QString kWaitMessage =
    QStringLiteral("Daylight Savings Time has changed\r\n\r\nPlease close all editing windows");

bool shown(const QWidget* w) {
    return !w->isHidden();
}

// Berlin's changes of 2027: 01:00 GMT on 28 March and on 31 October.
SerialDate changeInstant(Change change) {
    return change == Change::Spring ? makeDateTime(2027, 3, 28, 1, 0, 0)
                                    : makeDateTime(2027, 10, 31, 1, 0, 0);
}

// Berlin local, half a minute before its change, on a computer set to `computerZone`.
void startBeforeChange(ProgramFixture& f, Change change, std::int16_t autoChange,
                       const QByteArray& computerZone = "Europe/Berlin") {
    writeWorldConfig(f, 0, [&](SlotTable&, Setup& setup) {
        setup.autoChange = autoChange;
        setup.localDstNow = change == Change::Spring ? 0 : 1;
    });
    f.platform.followZone(computerZone);
    if (computerZone != "Europe/Berlin") {
        // Said once at start-up; the user keeps Berlin.
        f.platform.expectMessage(QStringLiteral("is set to the time zone"), MessageAnswer::No);
    }
    f.platform.setGmt(changeInstant(change) - 30 * kSecond);
    if (!f.start()) {
        qFatal("start-up failed");
    }
    f.tick();
}

// The clock runs on for `seconds`, the tick seeing every second of it.
void runFor(ProgramFixture& f, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        f.platform.advanceSeconds(1);
        f.tick();
    }
}

// On to the first tick past the change.
void passChange(ProgramFixture& f) {
    runFor(f, 35);
}

} // namespace

class DstChangeWatchTest : public QObject {
    Q_OBJECT
private slots:
    void notice_data();
    void notice();
    void okShowsTheRowsAndEndsStayOnTop();
    void noticeRestacksEveryWindow();
    void noSummerTimeNeverNotifies();
    void localZoneChangeNeverNotifies();
    void editingWindowMakesTheChangeWait();
    void waitingChangeGoneWithTheLocalZone();
    void autochangeMenuEntry();
};

void DstChangeWatchTest::notice_data() {
    QTest::addColumn<QByteArray>("computerZone");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("autoChange");
    QTest::addColumn<QString>("hourText");
    QTest::addColumn<QString>("rowTimeAfter"); // Berlin's row at the change

    const QString plus = QStringLiteral("for  + 1  hour");
    const QString minus = QStringLiteral("for  - 1  hour");
    for (const QByteArray& zone :
         {QByteArray("Europe/Berlin"), QByteArray("Etc/UTC"), QByteArray("Asia/Kolkata")}) {
        const char* name = zone.constData();
        QTest::addRow("spring, computer on %s", name)
            << zone << Change::Spring << 0 << plus << "03:00";
        QTest::addRow("autumn, computer on %s", name)
            << zone << Change::Autumn << 0 << minus << "02:00";
        QTest::addRow("spring, Autochange, computer on %s", name)
            << zone << Change::Spring << 1 << QString() << "03:00";
        QTest::addRow("autumn, Autochange, computer on %s", name)
            << zone << Change::Autumn << 1 << QString() << "02:00";
    }
}

void DstChangeWatchTest::notice() {
    QFETCH(QByteArray, computerZone);
    QFETCH(Change, change);
    QFETCH(int, autoChange);
    QFETCH(QString, hourText);
    QFETCH(QString, rowTimeAfter);
    ProgramFixture f;
    startBeforeChange(f, change, static_cast<std::int16_t>(autoChange), computerZone);
    Program& p = *f.program;
    MainWindow& mainWindow = *p.windows.main;
    // To the last second before the change nothing happens ...
    runFor(f, 29);
    QVERIFY(!shown(control<DstNotice>(&mainWindow, "dst_frame")));
    QCOMPARE(p.world.slotTable.localOffset, change == Change::Spring ? 1.0 : 2.0);
    QVERIFY(!setupDiffersFromSaved(p));
    // ... and in its second the local row counts by its new offset, the notice shows.
    runFor(f, 1);
    QCOMPARE(p.world.slotTable.localOffset, change == Change::Spring ? 2.0 : 1.0);
    QVERIFY(mainWindow.rowTimeLabel(0)->text().contains(rowTimeAfter));
    QCOMPARE(p.setup.localDstNow, change == Change::Spring ? 1 : 0);
    QVERIFY(setupDiffersFromSaved(p));
    QCOMPARE(p.alarmHolds.isSet(), false);
    if (autoChange == 1) {
        // Autochange takes the change without interrupting the user.
        QVERIFY(!shown(control<DstNotice>(&mainWindow, "dst_frame")));
        QCOMPARE(p.layout.stayOnTop[kMainWindowTopIndex], 0);
        return;
    }
    QVERIFY(shown(control<DstNotice>(&mainWindow, "dst_frame")));
    QVERIFY(shown(control<QLabel>(control<DstNotice>(&mainWindow, "dst_frame"), "lb_dst")));
    QVERIFY(shown(control<QLabel>(control<DstNotice>(&mainWindow, "dst_frame"), "lb_dst1")));
    QCOMPARE(control<QLabel>(control<DstNotice>(&mainWindow, "dst_frame"), "lb_dsthour")->text(),
             hourText);
    for (std::size_t i = 0; i < kRowCount; ++i) {
        QVERIFY(mainWindow.rowNameLabel(i)->isHidden() && mainWindow.rowTimeLabel(i)->isHidden());
    }
    QCOMPARE(p.layout.stayOnTop[kMainWindowTopIndex], 1);
    QVERIFY(mainWindow.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(mainWindow.size(), QSize(qRound(4000 / 15.0), qRound(4725 / 15.0)));
}

void DstChangeWatchTest::okShowsTheRowsAndEndsStayOnTop() {
    ProgramFixture f;
    startBeforeChange(f, Change::Spring, 0);
    Program& p = *f.program;
    p.layout.stayOnTop[kMainWindowTopIndex] = 1; // on top already before the notice
    passChange(f);
    MainWindow& mainWindow = *p.windows.main;
    QVERIFY(shown(control<DstNotice>(&mainWindow, "dst_frame")));
    QTest::mouseClick(control<QPushButton>(control<DstNotice>(&mainWindow, "dst_frame"), "bn_okay"),
                      Qt::LeftButton);
    QVERIFY(!shown(control<DstNotice>(&mainWindow, "dst_frame")));
    for (std::size_t i = 0; i < kRowCount; ++i) {
        QVERIFY(shown(mainWindow.rowNameLabel(i)) && shown(mainWindow.rowTimeLabel(i)));
    }
    QCOMPARE(p.layout.stayOnTop[kMainWindowTopIndex], 0);
    QVERIFY(!mainWindow.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The next new second does the minute and hour work again.
    const long hourWork = p.tickWork.hour;
    f.platform.advanceSeconds(1);
    f.tick();
    QCOMPARE(p.tickWork.hour, hourWork + 1);
    QVERIFY(!shown(control<DstNotice>(&mainWindow, "dst_frame")));
}

void DstChangeWatchTest::noticeRestacksEveryWindow() {
    ProgramFixture f;
    // The local clock (with its "Enable Clocks" marks) and clock 2 are shown.
    LayoutState layout;
    layout.clockShown[0] = 1;
    layout.clockShown[2] = 1;
    f.writeDataFile(kLayoutFileName, layoutFileBytes(layout, ""));
    startBeforeChange(f, Change::Spring, 0);
    Program& p = *f.program;
    LocalClock* local = localClockWindow(p);
    QVERIFY(local != nullptr && p.windows.clocks[2] != nullptr);
    QVERIFY(!local->markedStayOnTop(kMainWindowTopIndex));
    // Clock 2 is marked to stay on top, not yet applied: the notice applies every window's mark.
    p.layout.stayOnTop[2] = 1;
    QVERIFY(!p.windows.clocks[2]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    passChange(f);
    QVERIFY(shown(control<DstNotice>(p.windows.main, "dst_frame")));
    QVERIFY(local->markedStayOnTop(kMainWindowTopIndex));
    QVERIFY(p.windows.clocks[2]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(p.windows.main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    control<QPushButton>(control<DstNotice>(p.windows.main, "dst_frame"), "bn_okay")->click();
    QVERIFY(!local->markedStayOnTop(kMainWindowTopIndex));
    QVERIFY(!p.windows.main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(p.windows.clocks[2]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void DstChangeWatchTest::noSummerTimeNeverNotifies() {
    ProgramFixture f;
    // Kolkata local, stored as if in summer time: a zone without summer time never changes.
    writeWorldConfig(f, 2, [](SlotTable&, Setup& setup) { setup.localDstNow = 1; });
    f.platform.setNow(2027, 3, 28, 1, 59, 0);
    QVERIFY(f.start());
    runFor(f, 3 * 3600);
    QVERIFY(!shown(control<DstNotice>(f.program->windows.main, "dst_frame")));
    QCOMPARE(f.program->setup.localDstNow, 1);
    QVERIFY(!setupDiffersFromSaved(*f.program));
}

void DstChangeWatchTest::localZoneChangeNeverNotifies() {
    ProgramFixture f;
    writeWorldConfig(f, 0, [](SlotTable&, Setup& setup) { setup.localDstNow = 0; });
    f.platform.setNow(2027, 1, 15, 11, 59, 0);
    QVERIFY(f.start());
    Program& p = *f.program;
    // London, Kolkata and New York in turn: each is taken in its present state at once.
    for (std::size_t row : {3, 2, 1, 0}) {
        p.windows.main->localEntry(row)->trigger();
        runFor(f, 3600);
        QVERIFY(!shown(control<DstNotice>(p.windows.main, "dst_frame")));
    }
    QCOMPARE(p.setup.localDstNow, 0);
}

void DstChangeWatchTest::editingWindowMakesTheChangeWait() {
    ProgramFixture f;
    // An alarm at 03:02 on Berlin's clock after the change, which must wait with it.
    const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(berlin, makeDateTime(2027, 3, 28, 3, 2, 0))}));
    startBeforeChange(f, Change::Spring, 0);
    Program& p = *f.program;
    editWindowOpened(p);
    f.platform.expectMessage(kWaitMessage, MessageAnswer::Ok);
    passChange(f);
    QVERIFY(f.platform.allExpectedShown());
    const MessageRequest& asked = f.platform.messages().back();
    QCOMPARE(asked.title, "DST Check");
    QVERIFY(asked.buttons == MessageButtons::Ok && asked.icon == MessageIcon::None);
    QVERIFY(p.waitingDstChange.has_value());
    QCOMPARE(p.alarmHolds.isSet(), true);
    QCOMPARE(f.platform.busyDepth(), 0);
    // Minutes go by: no second question, no notice, no alarm.
    runFor(f, 5 * 60);
    QCOMPARE(f.platform.messages().size(), std::size_t{1});
    QVERIFY(!shown(control<DstNotice>(p.windows.main, "dst_frame")));
    QVERIFY(p.windows.alarms.alarmWindow.isNull());
    QCOMPARE(p.setup.localDstNow, 0);

    editWindowClosed(p);
    runFor(f, 30); // the same minute: nothing yet
    QVERIFY(!shown(control<DstNotice>(p.windows.main, "dst_frame")));
    runFor(f, 30);
    QVERIFY(shown(control<DstNotice>(p.windows.main, "dst_frame")));
    QVERIFY(!p.waitingDstChange.has_value());
    QCOMPARE(p.setup.localDstNow, 1);
    // The alarm, overdue now, fires in the same minute work, after the notice.
    QVERIFY(!p.windows.alarms.alarmWindow.isNull());
}

void DstChangeWatchTest::waitingChangeGoneWithTheLocalZone() {
    ProgramFixture f;
    startBeforeChange(f, Change::Autumn, 0);
    Program& p = *f.program;
    editWindowOpened(p);
    f.platform.expectMessage(kWaitMessage, MessageAnswer::Ok);
    passChange(f);
    QVERIFY(p.waitingDstChange.has_value());
    // The user makes Kolkata local meanwhile: it has no change to announce, and the alarms
    // must not stay held for ever.
    p.windows.main->localEntry(2)->trigger();
    editWindowClosed(p);
    // The computer's own change, looked at once the editing window closed, finds it on another
    // zone than the local row now: said once.
    f.platform.expectMessage(QStringLiteral("is set to the time zone Europe/Berlin"),
                             MessageAnswer::No);
    runFor(f, 60);
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(!p.waitingDstChange.has_value());
    QCOMPARE(p.alarmHolds.isSet(), false);
    QVERIFY(!shown(control<DstNotice>(p.windows.main, "dst_frame")));
}

void DstChangeWatchTest::autochangeMenuEntry() {
    StartedWorld world;
    Program& p = world.p();
    QAction* entry = p.windows.main->entry(MenuEntry::AutoChange);
    QVERIFY(entry->isEnabled() && entry->isCheckable() && !entry->isChecked());
    entry->trigger();
    QCOMPARE(p.setup.autoChange, 1);
    QVERIFY(setupDiffersFromSaved(p));
    QCOMPARE(p.tick.lastDay, kForceDay);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    entry->trigger();
    QCOMPARE(p.setup.autoChange, 0);
}

QTEST_MAIN(DstChangeWatchTest)
#include "test_dst_change_watch.moc"
