// A computer that sleeps through its alarms: at the wake every alarm due meanwhile rings once,
// all in one window and one notification, each under the time it was due and marked so; those
// still to come wait. With the system's announcements the wake rings them at once and a clock
// set forward by hand is no sleep; without, the clocks tell. The wake's jump shows no clocks
// and sounds no chime for a quarter slept through.

#include "../alarms/alarm_fixture.h"
#include "alarms/alarm_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kMissed = QStringLiteral("  (due while the computer slept)");

// Berlin's 07:30 and 07:45, and 09:00 still to come; the clock Berlin's, sleep at 23:00.
bool startEvening(ProgramFixture& f, bool announces, std::int16_t showInterval = 0) {
    writeZoneConfig(f);
    if (showInterval != 0) {
        SlotTable table;
        Setup setup;
        readConfigBytes(f.readDataFile(kConfigFileName), table, setup);
        setup.showInterval = showInterval;
        setup.intervalSound = 1;
        f.writeDataFile(kConfigFileName, configFileBytes(table, setup));
    }
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor(
            {alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 2, 7, 30, 0), "Wake"),
             alarmAtLocation(zones::newYork, makeDateTime(2027, 2, 2, 1, 45, 0), "Call New York"),
             alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 2, 9, 0, 0), "Later")}));
    f.platform.setAnnouncesSleep(announces);
    f.platform.setNow(2027, 2, 1, 23, 0, 0);
    if (!f.start()) {
        return false;
    }
    f.tick();
    f.platform.advanceSeconds(1);
    f.tick();
    return f.program->windows.alarms.alarmWindow == nullptr;
}

QStringList messagesInFile(const ProgramFixture& f) {
    const AlarmState file = readAlarms(f);
    QStringList messages;
    for (int i = 1; i <= file.alarmCount; ++i) {
        messages << QString::fromStdString(file.table[static_cast<std::size_t>(i)].message);
    }
    return messages;
}

} // namespace

class TestSleepAlarms : public QObject {
    Q_OBJECT
private slots:
    void missedAlarmsRingTogether_data();
    void missedAlarmsRingTogether();
    void clockSetForward_data();
    void clockSetForward();
    void noChimeForAQuarterSleptThrough_data();
    void noChimeForAQuarterSleptThrough();
};

void TestSleepAlarms::missedAlarmsRingTogether_data() {
    QTest::addColumn<bool>("announces");
    QTest::addColumn<bool>("tickFirst"); // the tick wakes before the wake is announced
    QTest::newRow("the clocks alone") << false << false;
    QTest::newRow("announced") << true << false;
    QTest::newRow("announced, the tick first") << true << true;
}

void TestSleepAlarms::missedAlarmsRingTogether() {
    QFETCH(bool, announces);
    QFETCH(bool, tickFirst);
    ProgramFixture f;
    QVERIFY(startEvening(f, announces));
    const int beepsBefore = f.platform.beepCount();
    // Asleep from 23:00:01 until 08:10:01 Berlin.
    const double night = (9 * 60 + 10) * 60.0;
    if (tickFirst) {
        f.platform.announceSleep(true);
        f.platform.setClockByHand(f.platform.gmt() + night * kSecond);
        f.tick();
        f.platform.announceSleep(false);
    } else {
        f.platform.sleepFor(night);
        if (!announces) {
            QVERIFY(f.program->windows.alarms.alarmWindow == nullptr); // until the tick wakes
            f.tick();
        }
    }
    AlarmWindow* window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    const QString missed = QStringLiteral("02 Feb 27   07:30  Berlin") + kMissed +
                           QStringLiteral("\nWake\n\n02 Feb 27   01:45  New York") + kMissed +
                           QStringLiteral("\nCall New York");
    QCOMPARE(alarmMessages(*window), missed);
    QCOMPARE(f.platform.notices().size(), std::size_t(1));
    QCOMPARE(f.platform.notices().back().notice.body, missed);
    QCOMPARE(f.platform.beepCount() - beepsBefore, 3); // one sound for them all
    QCOMPARE(messagesInFile(f), QStringList{QStringLiteral("Later")});

    // Rung once: the next minutes ring nothing more, until the alarm still to come.
    for (int minute = 11; minute < 60; minute += 12) {
        f.platform.setNow(2027, 2, 2, 8, minute, 30);
        f.tick();
        QCOMPARE(f.platform.notices().size(), std::size_t(1));
    }
    QTest::mouseClick(button(*window, "endalarm"), Qt::LeftButton);
    f.platform.setNow(2027, 2, 2, 8, 59, 59);
    f.tick();
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);
    f.platform.setNow(2027, 2, 2, 9, 0, 0);
    f.tick();
    window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    QCOMPARE(alarmMessages(*window), QStringLiteral("Later")); // due now, unmarked
    QCOMPARE(f.platform.notices().back().notice.body,
             QStringLiteral("02 Feb 27   09:00  Berlin\nLater"));
}

void TestSleepAlarms::clockSetForward_data() {
    QTest::addColumn<bool>("announces");
    QTest::addColumn<QString>("text");
    // With the system's word, a clock set by hand is known for one: its alarms ring as due now.
    QTest::newRow("announced") << true << QStringLiteral("Wake");
    // Without, a jump of UTC past the monotonic clock cannot be told from a sleep.
    QTest::newRow("the clocks alone")
        << false
        << QStringLiteral("02 Feb 27   07:30  Berlin") + kMissed + QStringLiteral("\nWake");
}

void TestSleepAlarms::clockSetForward() {
    QFETCH(bool, announces);
    QFETCH(QString, text);
    ProgramFixture f;
    QVERIFY(startEvening(f, announces));
    f.platform.setClockByHand(f.platform.gmt() + (8 * 60 + 35) * 60 * kSecond); // 07:35:01
    f.tick();
    AlarmWindow* window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    QCOMPARE(alarmMessages(*window), text);
}

void TestSleepAlarms::noChimeForAQuarterSleptThrough_data() {
    QTest::addColumn<bool>("sleeps");
    QTest::addColumn<int>("chimesAtJump");
    QTest::newRow("asleep") << true << 0;
    QTest::newRow("the clock set by hand") << false << 1;
}

void TestSleepAlarms::noChimeForAQuarterSleptThrough() {
    QFETCH(bool, sleeps);
    QFETCH(int, chimesAtJump);
    ProgramFixture f;
    QVERIFY(startEvening(f, true, 15));
    f.writeDataFile(kAlarmFileName, alarmFileFor({})); // nothing rings but the chimes
    f.program->alarms.alarmCount = 0;
    const std::size_t before = f.platform.playedWaves().size();
    // Into 23:30:20.
    const double span = 30 * 60 + 19;
    if (sleeps) {
        f.platform.sleepFor(span);
    } else {
        f.platform.setClockByHand(f.platform.gmt() + span * kSecond);
    }
    f.tick();
    QCOMPARE(static_cast<int>(f.platform.playedWaves().size() - before), chimesAtJump);
    // The next quarter chimes either way.
    f.platform.setNow(2027, 2, 1, 23, 45, 0);
    f.tick();
    QCOMPARE(static_cast<int>(f.platform.playedWaves().size() - before), chimesAtJump + 1);
    QVERIFY(f.platform.playedWaves().back().endsWith(QStringLiteral("quarter.wav")));
}

QTEST_MAIN(TestSleepAlarms)
#include "test_sleep_alarms.moc"
