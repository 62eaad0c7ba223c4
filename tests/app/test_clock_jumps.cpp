// The tick across both summer-time changes of a year, on computers set to the local row's zone,
// to UTC, to a half-hour zone and to a zone far from the local row: every row shows what the
// zone database says, every second, and an alarm set just after the spring change fires at its
// minute, once. Rows and clocks that follow zones of the database, beside local rows on zones of
// half and three quarters of an hour, show their zone's time to the second across the changes of
// the local row and of others, on a computer set to another zone.

#include "../alarms/alarm_fixture.h"
#include "core/date_pattern.h"
#include "mainwin/main_window.h"
#include "storage/layout_file.h"
#include "storage/slot_zones_file.h"
#include "support/find_control.h"
#include "support/program_fixture.h"
#include "support/zone_reference.h"
#include "widgets/time_label.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <functional>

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

// A time the windows show, and the text the database gives for it at a GMT moment.
struct ShownTime {
    QString what;
    QPointer<QLabel> label;
    std::function<QString(SerialDate)> expected;
};

// Ticks once a second from the platform's present moment for `seconds` seconds more; at every
// tick each shown time must be what the database says. The first difference, or nothing.
QString firstDifference(ProgramFixture& f, int seconds, const std::vector<ShownTime>& shown) {
    for (int second = 0; second <= seconds; ++second) {
        f.tick();
        const SerialDate gmt = f.platform.gmt();
        for (const ShownTime& s : shown) {
            const QString expected = s.expected(gmt);
            if (s.label.isNull() || s.label->text() != expected) {
                return QStringLiteral("%1 s (%2 GMT): %3 shows \"%4\", the database says \"%5\"")
                    .arg(second)
                    .arg(QString::fromStdString(formatSerial(gmt, "dd mmm yy hh:mm:ss")), s.what,
                         s.label.isNull() ? QStringLiteral("nothing") : s.label->text(), expected);
            }
        }
        f.platform.advanceSeconds(1);
    }
    return {};
}

// The other rows and clocks of the zone-backed configuration: zones of whole, half and three
// quarters of an hour, changes at midnight, for Ramadan, of two hours and below standard time.
const std::array<QByteArray, kSlotCount - 1> kOtherZones = {
    "Europe/Berlin",       "America/New_York", "Asia/Kolkata",       "Pacific/Chatham",
    "Australia/Lord_Howe", "America/Santiago", "Africa/Casablanca",  "America/St_Johns",
    "Australia/Adelaide",  "Asia/Kathmandu",   "Europe/London",      "Pacific/Auckland",
    "Australia/Eucla",     "America/Havana",   "Asia/Tehran",        "Africa/Cairo",
    "Antarctica/Troll",    "Europe/Dublin",    "Pacific/Kiritimati",
};

QByteArray zoneOfSlot(const QByteArray& localZone, std::size_t slot) {
    return slot == 0 ? localZone : kOtherZones[slot - 1];
}

// Row 0 local on `localZone`, the other rows and the clocks on kOtherZones, all following their
// zones; each slot's own rule knows no summer time, so only its zone gives the changes. Seconds
// everywhere, the 24-hour clock, all eight clocks shown, Autochange on.
void writeZoneBackedConfig(ProgramFixture& f, const QByteArray& localZone, SerialDate gmt) {
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    const QDateTime at = zoneTimeAt("UTC", gmt);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const QByteArray zone = zoneOfSlot(localZone, i);
        const double standard = QTimeZone(zone).standardTimeOffset(at) / 3600.0;
        table.slot[i] = {zone.mid(zone.lastIndexOf('/') + 1).toStdString(),
                         standard,
                         standard,
                         0,
                         0,
                         0,
                         kDstNone,
                         zone.toStdString()};
    }
    table.localSlot = 0;
    setup.hourMode = HourClock::TwentyFour;
    setup.mainTimeFormat = 2;
    setup.clockTimeFormat = 2;
    setup.mainLocalSeconds = 1;
    setup.autoChange = 1;
    setup.taskbarSlot = 1;
    f.writeDataFile(kConfigFileName, configFileBytes(table, setup));
    f.writeDataFile(kSlotZonesFileName, slotZonesFileBytes(table));
    LayoutState layout;
    for (int k = 1; k <= kSeparateClockCount; ++k) {
        layout.clockShown[static_cast<std::size_t>(k)] = 1;
    }
    f.writeDataFile(kLayoutFileName, layoutFileBytes(layout, ""));
}

// The n-th change of `zone` in `year` as Qt reads the database, GMT.
SerialDate changeOf(const QByteArray& zone, int year, int n) {
    const auto changes =
        QTimeZone(zone).transitions(QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC),
                                    QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC));
    if (n >= changes.size()) {
        qFatal("%s changes fewer than %d times in %d", zone.constData(), n + 1, year);
    }
    return 25569 + double(changes[n].atUtc.toMSecsSinceEpoch()) / 86400000.0;
}

} // namespace

class ClockJumpsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheDatabase_data();
    void rowsFollowTheDatabase();
    void zoneRowsAndClocksFollowTheDatabase_data();
    void zoneRowsAndClocksFollowTheDatabase();
    void alarmJustAfterSpringChange_data();
    void alarmJustAfterSpringChange();
};

void ClockJumpsTest::rowsFollowTheDatabase_data() {
    QTest::addColumn<QByteArray>("computerZone");
    QTest::addColumn<SerialDate>("change");
    for (const QByteArray& zone : {QByteArray("Europe/Berlin"), QByteArray("Etc/UTC"),
                                   QByteArray("Asia/Kolkata"), QByteArray("America/New_York")}) {
        const char* name = zone.constData();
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
    f.platform.followZone(computerZone);
    if (computerZone != "Europe/Berlin") {
        // Said once at start-up; the user keeps Berlin.
        f.platform.expectMessage(QStringLiteral("is set to the time zone"), MessageAnswer::No);
    }
    f.platform.setGmt(change - 90 * 60 * kSecond);
    QVERIFY(f.start());
    Program& p = *f.program;
    std::vector<ShownTime> rows;
    for (const auto& [row, zone] : kRowZones) {
        rows.push_back({QStringLiteral("row %1 (%2)").arg(row).arg(QString::fromLatin1(zone)),
                        p.windows.main->rowTimes[row],
                        [zone](SerialDate gmt) { return rowTextAt(zone, gmt); }});
    }
    const QString difference = firstDifference(f, 3 * 3600, rows);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(p.setup.localDstNow, spring ? 1 : 0);
}

void ClockJumpsTest::zoneRowsAndClocksFollowTheDatabase_data() {
    QTest::addColumn<QByteArray>("localZone");
    QTest::addColumn<QByteArray>("computerZone");
    QTest::addColumn<SerialDate>("change");
    const auto add = [](const char* name, const char* local, const char* computer,
                        const char* changing, int year, int n) {
        QTest::newRow(name) << QByteArray(local) << QByteArray(computer)
                            << changeOf(changing, year, n);
    };
    // The local row's own changes: half an hour back and forth, three quarters of an hour
    // ahead of the hour, at midnight, for Ramadan.
    add("Lord Howe, autumn, computer on Berlin", "Australia/Lord_Howe", "Europe/Berlin",
        "Australia/Lord_Howe", 2027, 0);
    add("Lord Howe, spring, computer on UTC", "Australia/Lord_Howe", "UTC", "Australia/Lord_Howe",
        2031, 1);
    add("Chatham, autumn, computer on New York", "Pacific/Chatham", "America/New_York",
        "Pacific/Chatham", 2028, 0);
    add("Chatham, spring, computer on Kolkata", "Pacific/Chatham", "Asia/Kolkata",
        "Pacific/Chatham", 2033, 1);
    add("Santiago, at midnight, computer on Tokyo", "America/Santiago", "Asia/Tokyo",
        "America/Santiago", 2029, 1);
    add("Casablanca, Ramadan, computer on London", "Africa/Casablanca", "Europe/London",
        "Africa/Casablanca", 2030, 0);
    // Other rows' changes beside a half-hour and a three-quarter-hour local row.
    add("Kolkata local, Berlin changes, computer on Lord Howe", "Asia/Kolkata",
        "Australia/Lord_Howe", "Europe/Berlin", 2027, 1);
    add("Kathmandu local, Troll changes, computer on Chatham", "Asia/Kathmandu", "Pacific/Chatham",
        "Antarctica/Troll", 2035, 0);
}

void ClockJumpsTest::zoneRowsAndClocksFollowTheDatabase() {
    QFETCH(QByteArray, localZone);
    QFETCH(QByteArray, computerZone);
    QFETCH(SerialDate, change);
    constexpr int kHalfWindow = 20 * 60;
    const SerialDate start = change - kHalfWindow * kSecond;
    ProgramFixture f;
    writeZoneBackedConfig(f, localZone, start);
    f.platform.followZone(computerZone);
    f.platform.setGmt(start);
    // Said once at start-up where the two zones' offsets differ; the user keeps the local row.
    if (zoneOffsetAt(computerZone, start) != zoneOffsetAt(localZone, start)) {
        f.platform.expectMessage(QStringLiteral("is set to the time zone"), MessageAnswer::No);
    }
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    Program& p = *f.program;
    std::vector<ShownTime> shown;
    const auto add = [&](const QString& what, QLabel* label, std::size_t slot) {
        const QByteArray zone = zoneOfSlot(localZone, slot);
        shown.push_back({what + " (" + QString::fromLatin1(zone) + ")", label,
                         [zone](SerialDate gmt) { return rowTextAt(zone, gmt, true); }});
    };
    for (std::size_t row = 0; row < kRowCount; ++row) {
        add(QStringLiteral("row %1").arg(row), p.windows.main->rowTimes[row], row);
    }
    for (std::size_t k = 1; k <= kSeparateClockCount; ++k) {
        add(QStringLiteral("clock %1").arg(k), control<TimeLabel>(p.windows.clocks[k], "time1"),
            11 + k);
    }
    shown.push_back({QStringLiteral("the system time"), p.windows.main->localTimeHeader,
                     [localZone](SerialDate gmt) {
                         return weekdayAt(localZone, gmt) + "  " + headerTextAt(localZone, gmt);
                     }});
    shown.push_back({QStringLiteral("GMT"), p.windows.main->gmtTimeHeader,
                     [](SerialDate gmt) { return "GMT :  " + headerTextAt("UTC", gmt); }});
    const QString difference = firstDifference(f, 2 * kHalfWindow, shown);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ClockJumpsTest::alarmJustAfterSpringChange_data() {
    QTest::addColumn<QByteArray>("computerZone");
    QTest::newRow("computer on Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("computer on UTC") << QByteArray("Etc/UTC");
}

void ClockJumpsTest::alarmJustAfterSpringChange() {
    QFETCH(QByteArray, computerZone);
    ProgramFixture f;
    writeBerlinConfig(f, 0, 1);
    const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    const SerialDate alarmTime = makeDateTime(2027, 3, 28, 3, 1, 0); // summer time
    f.writeDataFile(kAlarmFileName, alarmFileFor({alarmAtLocation(berlin, alarmTime)}));
    f.platform.followZone(computerZone);
    if (computerZone != "Europe/Berlin") {
        // Said once at start-up; the user keeps Berlin.
        f.platform.expectMessage(QStringLiteral("is set to the time zone"), MessageAnswer::No);
    }
    f.platform.setGmt(kSpringChange - 5 * 60 * kSecond);
    QVERIFY(f.start());
    Program& p = *f.program;
    // Up to 03:00:59 summer time (01:00:59 GMT) nothing is due.
    while (f.platform.gmt() < kSpringChange + 60 * kSecond - kSecond / 2) {
        f.tick();
        QVERIFY2(p.windows.alarms.alarmWindow.isNull(),
                 qPrintable(QString::fromStdString(formatSerial(f.platform.gmt(), "hh:mm:ss"))));
        f.platform.advanceSeconds(1);
    }
    f.tick(); // 03:01:00
    QVERIFY(!p.windows.alarms.alarmWindow.isNull());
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
