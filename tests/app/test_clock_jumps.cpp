// The tick across both summer-time changes of a year, on computers set to the local row's zone,
// to UTC, to a half-hour zone and to a zone far from the local row: every row shows what the
// zone database says, every second, and an alarm set just after the spring change fires at its
// minute, once.

#include "../alarms/alarm_fixture.h"
#include "core/date_pattern.h"
#include "mainwin/form1.h"
#include "support/program_fixture.h"
#include "support/zone_reference.h"

#include <QLabel>
#include <QTest>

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
    QTest::addColumn<QByteArray>("computerZone"); // empty: UTC
    QTest::addColumn<SerialDate>("change");
    for (const QByteArray& zone : {QByteArray("Europe/Berlin"), QByteArray(),
                                   QByteArray("Asia/Kolkata"), QByteArray("America/New_York")}) {
        const char* name = zone.isEmpty() ? "UTC" : zone.constData();
        QTest::addRow("spring, computer on %s", name) << zone << kSpringChange;
        QTest::addRow("autumn, computer on %s", name) << zone << kAutumnChange;
    }
}

void ClockJumpsTest::rowsFollowTheDatabase() {
    QFETCH(QByteArray, computerZone);
    QFETCH(SerialDate, change);
    const bool spring = change == kSpringChange;
    ProgramFixture f;
    writeBerlinConfig(f, spring ? 0 : 1, 1);
    if (!computerZone.isEmpty()) {
        f.platform.followZone(computerZone);
    }
    f.platform.setGmt(change - 90 * 60 * kSecond);
    QVERIFY(f.start());
    Program& p = *f.program;
    for (int second = 0; second <= 3 * 3600; ++second) {
        f.tick();
        for (const auto& [row, zone] : kRowZones) {
            const QString expected = rowTextAt(zone, f.platform.gmt());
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
    QCOMPARE(p.setup.localDstNow, spring ? 1 : 0);
}

void ClockJumpsTest::alarmJustAfterSpringChange_data() {
    QTest::addColumn<QByteArray>("computerZone");
    QTest::newRow("computer on Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("computer on UTC") << QByteArray();
}

void ClockJumpsTest::alarmJustAfterSpringChange() {
    QFETCH(QByteArray, computerZone);
    ProgramFixture f;
    writeBerlinConfig(f, 0, 1);
    const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    const SerialDate alarmTime = makeDateTime(2027, 3, 28, 3, 1, 0); // summer time
    f.writeDataFile(kAlarmFileName, alarmFileFor({alarmAtLocation(berlin, alarmTime)}));
    if (!computerZone.isEmpty()) {
        f.platform.followZone(computerZone);
    }
    f.platform.setGmt(kSpringChange - 5 * 60 * kSecond);
    QVERIFY(f.start());
    Program& p = *f.program;
    // Up to 03:00:59 summer time (01:00:59 GMT) nothing is due.
    while (f.platform.gmt() < kSpringChange + 60 * kSecond - kSecond / 2) {
        f.tick();
        QVERIFY2(p.alarmWindows.alarmform.isNull(),
                 qPrintable(QString::fromStdString(formatSerial(f.platform.gmt(), "hh:mm:ss"))));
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
