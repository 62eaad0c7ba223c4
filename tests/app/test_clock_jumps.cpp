// The tick across both summer-time changes of a year, with the computer's clock jumping as a
// Linux clock does (its zone moves its local time) and with a clock that keeps its offset until
// Autochange sets it: every row shows what the zone database says, every second, and an alarm
// set just after the spring change fires at its minute, once.

#include "../alarms/alarm_fixture.h"
#include "core/date_pattern.h"
#include "mainwin/form1.h"
#include "support/program_fixture.h"
#include "zone_reference.h"

#include <QLabel>
#include <QTest>
#include <numeric>

using namespace orvant;
using namespace orvant::test;

namespace {

// The rows of writeZoneConfig and their zones in the database. London changes at 01:00 GMT,
// the moment Berlin does.
const std::vector<std::pair<std::size_t, QByteArray>> kRowZones = {
    {0, "Europe/Berlin"},    {1, "America/New_York"}, {2, "Asia/Kolkata"}, {3, "Europe/London"},
    {4, "Australia/Sydney"}, {5, "Asia/Tokyo"},       {6, "Europe/Moscow"}};

// 01:00 GMT on the days of Berlin's changes in 2027.
const SerialDate kSpringChange = makeDateTime(2027, 3, 28, 1, 0, 0);
const SerialDate kAutumnChange = makeDateTime(2027, 10, 31, 1, 0, 0);

void writeBerlinConfig(ProgramFixture& f, std::int16_t localDstNow, std::int16_t autoChange) {
    writeZoneConfig(f);
    SlotTable table;
    Setup setup;
    readConfigBytes(f.readDataFile(kConfigFileName), table, setup);
    setup.localDstNow = localDstNow;
    setup.autoChange = autoChange;
    f.writeDataFile(kConfigFileName, configFileBytes(table, setup));
}

// The real GMT: the fake clock's, less the steps ORVANT gave it.
SerialDate trueGmt(const ProgramFixture& f) {
    const std::vector<double>& steps = f.platform.clockSteps();
    return f.platform.gmt() - std::accumulate(steps.begin(), steps.end(), 0.0) * kSecond;
}

} // namespace

class ClockJumpsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheDatabase_data();
    void rowsFollowTheDatabase();
    void alarmJustAfterSpringChange_data();
    void alarmJustAfterSpringChange();
};

void ClockJumpsTest::rowsFollowTheDatabase_data() {
    QTest::addColumn<bool>("linuxClock");
    QTest::addColumn<SerialDate>("change");
    QTest::addColumn<double>("step"); // the step Autochange has to make, seconds
    QTest::newRow("spring, Linux clock") << true << kSpringChange << 3600.0;
    QTest::newRow("autumn, Linux clock") << true << kAutumnChange << -3600.0;
    QTest::newRow("spring, clock set by Autochange") << false << kSpringChange << 3600.0;
    QTest::newRow("autumn, clock set by Autochange") << false << kAutumnChange << -3600.0;
}

void ClockJumpsTest::rowsFollowTheDatabase() {
    QFETCH(bool, linuxClock);
    QFETCH(SerialDate, change);
    QFETCH(double, step);
    const bool spring = step > 0;
    ProgramFixture f;
    writeBerlinConfig(f, spring ? 0 : 1, 1);
    if (linuxClock) {
        f.platform.followZone("Europe/Berlin");
    } else {
        f.platform.setFixedOffset(spring ? 1 : 2); // Berlin's offset before the change
    }
    f.platform.setGmt(change - 90 * 60 * kSecond);
    QVERIFY(f.start());
    Program& p = *f.program;
    for (int second = 0; second <= 3 * 3600; ++second) {
        f.tick();
        for (const auto& [row, zone] : kRowZones) {
            const QString expected = rowTextAt(zone, trueGmt(f));
            if (p.form1->zeit[row]->text() != expected) {
                QFAIL(qPrintable(
                    QStringLiteral("%1 s: row %2 shows \"%3\", %4 is at \"%5\"")
                        .arg(second)
                        .arg(row)
                        .arg(p.form1->zeit[row]->text(), QString::fromLatin1(zone), expected)));
            }
        }
        f.platform.advanceSeconds(1);
    }
    // One notice; the clock was set only where it did not move by itself.
    QCOMPARE(p.setup.localDstNow, spring ? 1 : 0);
    if (linuxClock) {
        QVERIFY(f.platform.clockSteps().empty());
    } else {
        QCOMPARE(f.platform.clockSteps(), std::vector<double>{step});
    }
}

void ClockJumpsTest::alarmJustAfterSpringChange_data() {
    QTest::addColumn<bool>("linuxClock");
    QTest::newRow("Linux clock") << true;
    QTest::newRow("clock set by Autochange") << false;
}

void ClockJumpsTest::alarmJustAfterSpringChange() {
    QFETCH(bool, linuxClock);
    ProgramFixture f;
    writeBerlinConfig(f, 0, 1);
    const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    const SerialDate alarmTime = makeDateTime(2027, 3, 28, 3, 1, 0); // summer time
    f.writeDataFile(kAlarmFileName, alarmFileFor({alarmAtLocation(berlin, alarmTime)}));
    if (linuxClock) {
        f.platform.followZone("Europe/Berlin");
    } else {
        f.platform.setFixedOffset(1);
    }
    f.platform.setGmt(kSpringChange - 5 * 60 * kSecond);
    QVERIFY(f.start());
    Program& p = *f.program;
    // Up to 03:00:59 summer time (01:00:59 GMT) nothing is due.
    while (trueGmt(f) < kSpringChange + 60 * kSecond - kSecond / 2) {
        f.tick();
        QVERIFY2(p.alarmWindows.alarmform.isNull(),
                 qPrintable(QString::fromStdString(formatSerial(f.platform.now(), "hh:mm:ss"))));
        f.platform.advanceSeconds(1);
    }
    f.tick(); // 03:01:00
    QVERIFY(!p.alarmWindows.alarmform.isNull());
    QCOMPARE(readAlarms(f).alarmCount, 0);
    QCOMPARE(f.platform.beepCount(), 3);
    for (int second = 0; second < 180; ++second) {
        f.platform.advanceSeconds(1);
        f.tick();
    }
    QCOMPARE(f.platform.beepCount() % 3, 0); // only the window's own repeats, no second alarm
    QCOMPARE(p.alarms.alarmCount, 0);
}

QTEST_MAIN(ClockJumpsTest)
#include "test_clock_jumps.moc"
