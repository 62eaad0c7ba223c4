// The summer-time change watch on the started program: the notice, what it says about the
// computer's clock (which a Linux computer's own zone moves by itself), Autochange through the
// faked clock setter, a change that waits for editing windows, and the OK button.

#include "../alarms/alarm_fixture.h"
#include "core/date_pattern.h"
#include "mainwin/dst_notice.h"
#include "mainwin/form1.h"
#include "program/edit_windows.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

enum class ClockKind { Fixed, Linux };
enum class Change { Spring, Autumn };

const QString kWaitMessage =
    QStringLiteral("Daylight Savings Time has changed\r\n\r\nPlease close all editing windows");

bool shown(const QWidget* w) {
    return !w->isHidden();
}

// Berlin local, on 28 March or 31 October 2027, half a minute before its change; the computer's
// clock either keeps Berlin's zone as a Linux computer does or keeps the offset it has now.
void startBeforeChange(ProgramFixture& f, ClockKind clock, Change change, std::int16_t autoChange) {
    const bool spring = change == Change::Spring;
    writeWorldConfig(f, 0, [&](SlotTable&, Setup& setup) {
        setup.autoChange = autoChange;
        setup.localDstNow = spring ? 0 : 1;
    });
    if (clock == ClockKind::Linux) {
        f.platform.followZone("Europe/Berlin");
    } else {
        f.platform.setFixedOffset(spring ? 1 : 2);
    }
    // 01:59:30 CET before the spring change; 02:59:30 CEST before the autumn one.
    f.platform.setNow(2027, spring ? 3 : 10, spring ? 28 : 31, spring ? 1 : 2, 59, 30);
    if (!f.start()) {
        qFatal("start-up failed");
    }
    f.tick();
}

// On to the first tick past the change: a Linux clock jumps by itself, a fixed one reaches the
// hour at which the change is due.
void passChange(ProgramFixture& f, ClockKind clock, Change change) {
    const bool spring = change == Change::Spring;
    if (clock == ClockKind::Linux) {
        f.platform.advanceSeconds(35);
    } else {
        f.platform.setNow(2027, spring ? 3 : 10, spring ? 28 : 31, spring ? 2 : 3, 0,
                          spring ? 5 : 0);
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

} // namespace

class DstChangeWatchTest : public QObject {
    Q_OBJECT
private slots:
    void notice_data();
    void notice();
    void okShowsTheRowsAndEndsStayOnTop();
    void noSummerTimeNeverNotifies();
    void localZoneChangeNeverNotifies();
    void editingWindowMakesTheChangeWait();
    void waitingChangeGoneWithTheLocalZone();
    void autochangeMenuEntry();
};

void DstChangeWatchTest::notice_data() {
    QTest::addColumn<ClockKind>("clock");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("autoChange");
    QTest::addColumn<bool>("stepWorks");
    QTest::addColumn<QString>("label"); // the label that says what happened
    QTest::addColumn<QString>("hourText");
    QTest::addColumn<double>("stepAsked"); // seconds; 0: none
    QTest::addColumn<QString>("timeAfter");

    const QString plus = QStringLiteral("for  + 1  hour");
    const QString minus = QStringLiteral("for  - 1  hour");
    QTest::newRow("spring, clock did not move") << ClockKind::Fixed << Change::Spring << 0 << true
                                                << "lb_dst0" << QString() << 0.0 << "02:00:05";
    QTest::newRow("spring, Autochange") << ClockKind::Fixed << Change::Spring << 1 << true
                                        << "lb_dst1" << plus << 3600.0 << "03:00:05";
    QTest::newRow("spring, Autochange refused") << ClockKind::Fixed << Change::Spring << 1 << false
                                                << "lb_dstfailed" << plus << 3600.0 << "02:00:05";
    QTest::newRow("spring, computer moved itself")
        << ClockKind::Linux << Change::Spring << 0 << true << "lb_dstself" << plus << 0.0
        << "03:00:05";
    QTest::newRow("spring, computer moved itself, Autochange sets nothing")
        << ClockKind::Linux << Change::Spring << 1 << true << "lb_dstself" << plus << 0.0
        << "03:00:05";
    QTest::newRow("autumn, clock did not move") << ClockKind::Fixed << Change::Autumn << 0 << true
                                                << "lb_dst0" << QString() << 0.0 << "03:00:00";
    QTest::newRow("autumn, Autochange") << ClockKind::Fixed << Change::Autumn << 1 << true
                                        << "lb_dst1" << minus << -3600.0 << "02:00:00";
    QTest::newRow("autumn, Autochange refused") << ClockKind::Fixed << Change::Autumn << 1 << false
                                                << "lb_dstfailed" << minus << -3600.0 << "03:00:00";
    QTest::newRow("autumn, computer moved itself")
        << ClockKind::Linux << Change::Autumn << 1 << true << "lb_dstself" << minus << 0.0
        << "02:00:05";
}

void DstChangeWatchTest::notice() {
    QFETCH(ClockKind, clock);
    QFETCH(Change, change);
    QFETCH(int, autoChange);
    QFETCH(bool, stepWorks);
    QFETCH(QString, label);
    QFETCH(QString, hourText);
    QFETCH(double, stepAsked);
    QFETCH(QString, timeAfter);
    ProgramFixture f;
    if (!stepWorks) {
        f.platform.setClockStepResult({false, QStringLiteral("Operation not permitted")});
    }
    startBeforeChange(f, clock, change, static_cast<std::int16_t>(autoChange));
    Program& p = *f.program;
    Form1& form = *p.form1;
    QVERIFY(!shown(form.dst_frame));
    const long hourWork = p.tickWork.hour;
    passChange(f, clock, change);

    QVERIFY(shown(form.dst_frame));
    const std::vector<QLabel*> labels = {form.dst_frame->lb_dst0, form.dst_frame->lb_dst1,
                                         form.dst_frame->lb_dstself, form.dst_frame->lb_dstfailed};
    for (QLabel* l : labels) {
        // A refused change also asks the user to set the clock.
        const bool wanted =
            l->objectName() == label || (label == "lb_dstfailed" && l->objectName() == "lb_dst0");
        QVERIFY2(shown(l) == wanted, qPrintable(l->objectName()));
    }
    QVERIFY(shown(form.dst_frame->lb_dst));
    QCOMPARE(shown(form.dst_frame->lb_dsthour), !hourText.isEmpty());
    if (!hourText.isEmpty()) {
        QCOMPARE(form.dst_frame->lb_dsthour->text(), hourText);
    }
    if (!stepWorks) {
        QVERIFY(form.dst_frame->lb_dstfailed->text().contains("Operation not permitted"));
    }
    if (stepAsked == 0) {
        QVERIFY(f.platform.clockSteps().empty());
    } else {
        QCOMPARE(f.platform.clockSteps(), std::vector<double>{stepAsked});
    }
    QCOMPARE(QString::fromStdString(formatSerial(f.platform.now(), "hh:mm:ss")), timeAfter);
    QCOMPARE(p.setup.localDstNow, change == Change::Spring ? 1 : 0);
    QCOMPARE(p.setupChanged, 1);
    QCOMPARE(p.alarmsHeld, 0);
    for (std::size_t i = 0; i < kRowCount; ++i) {
        QVERIFY(form.ort[i]->isHidden() && form.zeit[i]->isHidden());
    }
    QCOMPARE(p.layout.stayOnTop[kMainWindowTopIndex], 1);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form.size(), QSize(qRound(4000 / 15.0), qRound(4725 / 15.0)));

    // Whatever moved the clock, the local zone now counts by its new offset ...
    QCOMPARE(p.slotTable.localOffset, change == Change::Spring ? 2.0 : 1.0);
    // ... and the next tick takes ORVANT's own step for neither an hour change nor a jump: the
    // hour work ran once, at the tick that found the change (a Linux clock set back to 02:00
    // shows the same hour again).
    const long hourChanges = clock == ClockKind::Linux && change == Change::Autumn ? 0 : 1;
    const long minuteWork = p.tickWork.minute;
    f.platform.advanceSeconds(1);
    f.tick();
    QCOMPARE(p.tickWork.hour, hourWork + hourChanges);
    QCOMPARE(p.tickWork.minute, minuteWork);
}

void DstChangeWatchTest::okShowsTheRowsAndEndsStayOnTop() {
    ProgramFixture f;
    startBeforeChange(f, ClockKind::Linux, Change::Spring, 0);
    Program& p = *f.program;
    p.layout.stayOnTop[kMainWindowTopIndex] = 1; // on top already before the notice
    passChange(f, ClockKind::Linux, Change::Spring);
    Form1& form = *p.form1;
    QVERIFY(shown(form.dst_frame));
    QTest::mouseClick(form.dst_frame->bn_okay, Qt::LeftButton);
    QVERIFY(!shown(form.dst_frame));
    for (std::size_t i = 0; i < kRowCount; ++i) {
        QVERIFY(shown(form.ort[i]) && shown(form.zeit[i]));
    }
    QCOMPARE(p.layout.stayOnTop[kMainWindowTopIndex], 0);
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The next new second does the minute and hour work again.
    const long hourWork = p.tickWork.hour;
    f.platform.advanceSeconds(1);
    f.tick();
    QCOMPARE(p.tickWork.hour, hourWork + 1);
    QVERIFY(!shown(form.dst_frame));
}

void DstChangeWatchTest::noSummerTimeNeverNotifies() {
    ProgramFixture f;
    // Kolkata local, stored as if in summer time: a zone without summer time never changes.
    writeWorldConfig(f, 2, [](SlotTable&, Setup& setup) { setup.localDstNow = 1; });
    f.platform.setNow(2027, 3, 28, 1, 59, 0);
    QVERIFY(f.start());
    runFor(f, 3 * 3600);
    QVERIFY(!shown(f.program->form1->dst_frame));
    QCOMPARE(f.program->setup.localDstNow, 1);
    QCOMPARE(f.program->localDstDue, 0);
    QCOMPARE(f.program->setupChanged, 0);
}

void DstChangeWatchTest::localZoneChangeNeverNotifies() {
    ProgramFixture f;
    writeWorldConfig(f, 0, [](SlotTable&, Setup& setup) { setup.localDstNow = 0; });
    f.platform.setNow(2027, 1, 15, 11, 59, 0);
    QVERIFY(f.start());
    Program& p = *f.program;
    // London, Kolkata and New York in turn: each is taken in its present state at once.
    for (std::size_t row : {3, 2, 1, 0}) {
        p.form1->localEntry(row)->trigger();
        runFor(f, 3600);
        QVERIFY(!shown(p.form1->dst_frame));
    }
    QCOMPARE(p.setup.localDstNow, 0);
}

void DstChangeWatchTest::editingWindowMakesTheChangeWait() {
    ProgramFixture f;
    // An alarm at 03:01 on Berlin's clock after the change, which must wait with it.
    const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(berlin, makeDateTime(2027, 10, 31, 3, 1, 0))}));
    startBeforeChange(f, ClockKind::Fixed, Change::Autumn, 0);
    Program& p = *f.program;
    editWindowOpened(p);
    f.platform.expectMessage(kWaitMessage, MessageAnswer::Ok);
    passChange(f, ClockKind::Fixed, Change::Autumn);
    QVERIFY(f.platform.allExpectedShown());
    const MessageRequest& asked = f.platform.messages().back();
    QCOMPARE(asked.title, "DST Check");
    QVERIFY(asked.buttons == MessageButtons::Ok && asked.icon == MessageIcon::None);
    QCOMPARE(p.dstChangePending, 1);
    QCOMPARE(p.alarmsHeld, 1);
    QCOMPARE(f.platform.busyDepth(), 0);
    // Minutes go by: no second question, no notice, no alarm.
    runFor(f, 5 * 60);
    QCOMPARE(f.platform.messages().size(), std::size_t{1});
    QVERIFY(!shown(p.form1->dst_frame));
    QVERIFY(p.alarmWindows.alarmform.isNull());
    QCOMPARE(p.setup.localDstNow, 1);

    editWindowClosed(p);
    runFor(f, 30); // the same minute: nothing yet
    QVERIFY(!shown(p.form1->dst_frame));
    runFor(f, 30);
    QVERIFY(shown(p.form1->dst_frame));
    QCOMPARE(p.dstChangePending, 0);
    QCOMPARE(p.setup.localDstNow, 0);
    // The alarm, overdue now, fires in the same minute work, after the notice.
    QVERIFY(!p.alarmWindows.alarmform.isNull());
}

void DstChangeWatchTest::waitingChangeGoneWithTheLocalZone() {
    ProgramFixture f;
    startBeforeChange(f, ClockKind::Fixed, Change::Autumn, 0);
    Program& p = *f.program;
    editWindowOpened(p);
    f.platform.expectMessage(kWaitMessage, MessageAnswer::Ok);
    passChange(f, ClockKind::Fixed, Change::Autumn);
    QCOMPARE(p.dstChangePending, 1);
    // The user makes Kolkata local meanwhile: it has no change to announce, and the alarms
    // must not stay held for ever.
    p.form1->localEntry(2)->trigger();
    editWindowClosed(p);
    runFor(f, 60);
    QCOMPARE(p.dstChangePending, 0);
    QCOMPARE(p.alarmsHeld, 0);
    QVERIFY(!shown(p.form1->dst_frame));
}

void DstChangeWatchTest::autochangeMenuEntry() {
    StartedWorld world;
    Program& p = world.p();
    QAction* entry = p.form1->autodst;
    QVERIFY(entry->isEnabled() && entry->isCheckable() && !entry->isChecked());
    entry->trigger();
    QCOMPARE(p.setup.autoChange, 1);
    QCOMPARE(p.setupChanged, 1);
    QCOMPARE(p.tick.lastDay, kForceDay);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    entry->trigger();
    QCOMPARE(p.setup.autoChange, 0);
}

QTEST_MAIN(DstChangeWatchTest)
#include "test_dst_change_watch.moc"
