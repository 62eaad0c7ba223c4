// Alarms at wall times that their day skips or shows twice, set in the Alarm Setup dialog and
// rung by the tick on the fake clock, held against the zone database: each rings once, in the
// second its location's clock first reaches it, at the same GMT second whatever zone the
// computer is set to. The alarm window's "Time now" follows the location's clock across a
// change, and so does a snooze.

#include "alarm_fixture.h"
#include "alarms/alarm_window.h"
#include "alarms/snooze.h"
#include "alarms/updown_bar.h"
#include "core/rule_dates.h"
#include "list_helpers.h"

#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <optional>

using namespace orvant;
using namespace orvant::test;

namespace {

// Rows of writeZoneConfig, and two that follow their zones (set after the start).
constexpr int kBerlinRow = 0;
constexpr int kNewYorkRow = 1;
constexpr int kLordHoweRow = 7;
constexpr int kSantiagoRow = 8;

QByteArray zoneOfRow(int row) {
    switch (row) {
    case kBerlinRow:
        return "Europe/Berlin";
    case kNewYorkRow:
        return "America/New_York";
    case kLordHoweRow:
        return "Australia/Lord_Howe";
    case kSantiagoRow:
        return "America/Santiago";
    default:
        return {};
    }
}

SerialDate serialOf(qint64 utcSeconds) {
    return 25569 + static_cast<double>(utcSeconds) / 86400;
}

qint64 secondsOf(SerialDate t) {
    return std::llround((t - 25569) * 86400);
}

QString utcText(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toString(Qt::ISODate);
}

// The wall time y-m-d h:m read as if it were GMT, in seconds.
qint64 wallSeconds(const QDate& day, const QTime& time) {
    return QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
}

// The first moment at which the zone's clock shows `wall` or later: when an alarm at `wall`
// must ring. Minute steps are exact, as every offset here is a whole number of minutes.
qint64 firstReached(const QTimeZone& tz, qint64 wall) {
    for (qint64 t = wall - 15 * 3600;; t += 60) {
        if (t + tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc())) >= wall) {
            return t;
        }
    }
}

// The alarm window's text for a moment on the zone's clock: " dd mmm yy   hh:mm  Name".
QString windowTextAt(const QTimeZone& tz, qint64 utc, const QString& name) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc()).toTimeZone(tz);
    return QLocale::c().toString(t, QStringLiteral(" dd MMM yy   hh:mm  ")) + name;
}

// The program started at `utc` on the zones of writeZoneConfig, with Lord Howe and Santiago on
// rows 7 and 8 following their zones, the computer set to `computerZone` (empty: the local
// row's).
bool startAt(ProgramFixture& f, qint64 utc, const QByteArray& computerZone) {
    writeZoneConfig(f);
    if (!computerZone.isEmpty()) {
        f.platform.followZone(computerZone);
    }
    f.platform.setGmt(serialOf(utc));
    // A computer on another zone than Berlin's is said once at start-up; the user keeps Berlin.
    const bool differs =
        !computerZone.isEmpty() &&
        QTimeZone(computerZone)
                .offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc())) !=
            QTimeZone("Europe/Berlin")
                .offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc()));
    if (differs) {
        f.platform.expectMessage(QStringLiteral("is set to the time zone"), MessageAnswer::No);
    }
    if (!f.start()) {
        return false;
    }
    Program& p = *f.program;
    // Each with the rule nearest to its law, which a computer without the database would use.
    p.world.slotTable.slot[kLordHoweRow] = {"Lord Howe",
                                            10.5,
                                            11,
                                            0,
                                            0,
                                            0,
                                            static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1)),
                                            "Australia/Lord_Howe"};
    p.world.slotTable.slot[kSantiagoRow] = {
        "Santiago",        -4, -3, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(3, 1, 2, 1)),
        "America/Santiago"};
    refreshSlotRuleDates(p.world.slotTable, p.world.ruleDates, p.systemTime());
    p.updateOffsetsNow();
    f.tick();
    return true;
}

// A new alarm at `wall` on the clock of `row`'s location, as a user sets it: a double-click on
// the row's time, one on the list's first free row, the controls, Set Alarm and Done.
void setAlarm(Program& p, int row, const QDate& day, const QTime& time, const QString& message) {
    AlarmListDialog* list = openListFromRow(p, row);
    QVERIFY(list != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, p.alarms.alarmCount + 1);
    QVERIFY(setup != nullptr);
    QCOMPARE(locationChooser(*setup)->currentText(),
             QString::fromStdString(p.world.slotTable.slot[static_cast<std::size_t>(row)].name));
    setAlarmControls(*setup, day.day(), day.month(), day.year(), time.hour(), time.minute());
    control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(message);
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY2(p.windows.alarms.alarmSetup == nullptr, "Set Alarm refused the alarm");
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
}

AlarmWindow* alarmWindow(ProgramFixture& f) {
    return f.program->windows.alarms.alarmWindow.data();
}

// Steps the clock a second at a time from `from` up to `until` (GMT seconds), ticking at each;
// the second in which the alarm window appeared.
std::optional<qint64> ringsAt(ProgramFixture& f, qint64 from, qint64 until) {
    f.platform.setGmt(serialOf(from));
    for (qint64 t = from; t <= until; ++t) {
        f.tick();
        if (alarmWindow(f) != nullptr) {
            return t;
        }
        f.platform.advanceSeconds(1);
    }
    return std::nullopt;
}

void closeAlarmWindow(ProgramFixture& f) {
    QTest::mouseClick(button(*alarmWindow(f), "endalarm"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestAlarmWallTimes : public QObject {
    Q_OBJECT
private slots:
    void ringsWhenTheClockFirstReachesIt_data();
    void ringsWhenTheClockFirstReachesIt();
    void timeNowFollowsTheLocationsClock_data();
    void timeNowFollowsTheLocationsClock();
    void snoozeAcrossAChange_data();
    void snoozeAcrossAChange();
    void storedAlarmSetAgainKeepsItsMoment_data();
    void storedAlarmSetAgainKeepsItsMoment();
};

void TestAlarmWallTimes::ringsWhenTheClockFirstReachesIt_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("setBefore"); // minutes before the ring at which Set Alarm is pressed
    QTest::addColumn<QByteArray>("computerZone");
    struct Case {
        const char* name;
        int row;
        QDate day;
        QTime time;
        int setBefore;
    };
    const Case cases[] = {
        // Berlin skips 02:00 to 03:00 on 28 March 2027: 03:00 summer time is 01:00 GMT.
        {"Berlin, skipped 02:30", kBerlinRow, {2027, 3, 28}, {2, 30}, 40},
        {"Berlin, skipped 02:30, set at 01:45", kBerlinRow, {2027, 3, 28}, {2, 30}, 15},
        {"Berlin, skipped 02:00", kBerlinRow, {2027, 3, 28}, {2, 0}, 40},
        // Berlin shows 02:00 to 03:00 twice on 31 October 2027, first at 00:00 GMT.
        {"Berlin, repeated 02:30", kBerlinRow, {2027, 10, 31}, {2, 30}, 40},
        {"Berlin, 03:00 after the repeat", kBerlinRow, {2027, 10, 31}, {3, 0}, 40},
        {"New York, skipped 02:30", kNewYorkRow, {2027, 3, 14}, {2, 30}, 40},
        {"New York, repeated 01:30", kNewYorkRow, {2027, 11, 7}, {1, 30}, 40},
        // Lord Howe goes back from 02:00 to 01:30 on 4 April 2027 (15:00 GMT): 02:15 comes once,
        // at +10:30.
        {"Lord Howe, 02:15 after going back", kLordHoweRow, {2027, 4, 4}, {2, 15}, 60},
        {"Lord Howe, repeated 01:45", kLordHoweRow, {2027, 4, 4}, {1, 45}, 40},
        {"Lord Howe, skipped 02:15", kLordHoweRow, {2027, 10, 3}, {2, 15}, 40},
        // Santiago skips from midnight to 01:00 on 5 September 2027.
        {"Santiago, skipped 00:30", kSantiagoRow, {2027, 9, 5}, {0, 30}, 40},
    };
    for (const Case& c : cases) {
        for (const QByteArray& computer :
             {QByteArray(), QByteArray("UTC"), QByteArray("Pacific/Kiritimati")}) {
            QTest::addRow("%s, computer on %s", c.name,
                          computer.isEmpty() ? "the local zone" : computer.constData())
                << c.row << c.day << c.time << c.setBefore << computer;
        }
    }
}

void TestAlarmWallTimes::ringsWhenTheClockFirstReachesIt() {
    QFETCH(int, row);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    QFETCH(int, setBefore);
    QFETCH(QByteArray, computerZone);
    const QTimeZone tz(zoneOfRow(row));
    const qint64 wall = wallSeconds(day, time);
    const qint64 ring = firstReached(tz, wall);

    ProgramFixture f;
    QVERIFY(startAt(f, ring - setBefore * 60, computerZone));
    Program& p = *f.program;
    setAlarm(p, row, day, time, QStringLiteral("Wake up"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const AlarmState file = readAlarms(f);
    QCOMPARE(file.alarmCount, 1);
    QCOMPARE(utcText(secondsOf(file.table[1].gmtTime)), utcText(ring));
    QCOMPARE(file.table[1].alarmTime, serialOf(wall));

    // Not a second early, and in the very second the clock gets there.
    const std::optional<qint64> rang = ringsAt(f, ring - setBefore * 60 + 1, ring + 5);
    QVERIFY2(rang.has_value(), "the alarm did not ring");
    QCOMPARE(utcText(*rang), utcText(ring));
    const QString name = QString::fromStdString(p.world.slotTable.slot[std::size_t(row)].name);
    QCOMPARE(label(*alarmWindow(f), "altime_label")->text(),
             QLocale::c().toString(QDateTime(day, time, QTimeZone::utc()),
                                   QStringLiteral(" dd MMM yy   hh:mm  ")) +
                 name);
    QCOMPARE(label(*alarmWindow(f), "nowtime_label")->text(), windowTextAt(tz, ring, name));
    QCOMPARE(alarmMessages(*alarmWindow(f)), QStringLiteral("Wake up"));
    QCOMPARE(readAlarms(f).alarmCount, 0);

    // Once only: not again when the clock shows the time a second time.
    closeAlarmWindow(f);
    for (qint64 t = ring + 60; t <= ring + 2 * 3600; t += 60) {
        f.platform.setGmt(serialOf(t));
        f.tick();
        QVERIFY2(alarmWindow(f) == nullptr, qPrintable("rang again at " + utcText(t)));
    }
}

void TestAlarmWallTimes::timeNowFollowsTheLocationsClock_data() {
    QTest::addColumn<QString>("location"); // a row's, or one no row shows
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("late"); // seconds: the program starts this long after the moment
    // Rung in the last minute before Berlin goes back, the window still open after it.
    QTest::newRow("Berlin, a row")
        << "Berlin" << QByteArray("Europe/Berlin") << QDate(2027, 10, 31) << QTime(2, 59) << 0;
    QTest::newRow("Paris, no row")
        << "Paris" << QByteArray("Europe/Paris") << QDate(2027, 10, 31) << QTime(2, 59) << 0;
    // Rung late, in the second pass of the hour: the clock shows 02:09, not 03:09.
    QTest::newRow("Berlin, rung late")
        << "Berlin" << QByteArray("Europe/Berlin") << QDate(2027, 10, 31) << QTime(2, 59) << 610;
    QTest::newRow("Paris, rung late")
        << "Paris" << QByteArray("Europe/Paris") << QDate(2027, 10, 31) << QTime(2, 59) << 610;
    // Rung before Berlin goes forward: a minute on, the window shows the summer time.
    QTest::newRow("Berlin, spring")
        << "Berlin" << QByteArray("Europe/Berlin") << QDate(2027, 3, 28) << QTime(1, 59) << 0;
    // New York's clock goes back while the local row (Berlin) keeps its offset.
    QTest::newRow("New York, a row")
        << "New York" << QByteArray("America/New_York") << QDate(2027, 11, 7) << QTime(1, 59) << 0;
}

void TestAlarmWallTimes::timeNowFollowsTheLocationsClock() {
    QFETCH(QString, location);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    QFETCH(int, late);
    const QTimeZone tz(zone);
    const qint64 ring = firstReached(tz, wallSeconds(day, time)) + late;
    LocationSlot place = location == "New York" ? zones::newYork : zones::berlin;
    place.name = location.toStdString();
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(place, makeDateTime(day.year(), day.month(), day.day(),
                                                          time.hour(), time.minute(), 0))}));
    f.platform.setGmt(serialOf(late > 0 ? ring : ring - 600));
    QVERIFY(f.start());
    QCOMPARE(ringsAt(f, late > 0 ? ring : ring - 30, ring + 5), std::optional<qint64>(ring));
    AlarmWindow* window = alarmWindow(f);
    QCOMPARE(label(*window, "nowtime_label")->text(), windowTextAt(tz, ring, location));
    // The sound repeats every 15 seconds and the window shows the time at each repeat; the
    // tick goes on meanwhile.
    for (qint64 t = ring + 1; t <= ring + 80; ++t) {
        f.platform.setGmt(serialOf(t));
        f.tick();
        window->pollRepeat();
    }
    QCOMPARE(label(*window, "nowtime_label")->text(), windowTextAt(tz, ring + 75, location));
    QVERIFY(label(*window, "nowtime_label")->text() != windowTextAt(tz, ring, location));
}

void TestAlarmWallTimes::snoozeAcrossAChange_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("choice");       // of the snooze box: 5, 10 or 15 minutes
    QTest::addColumn<int>("pressedAfter"); // seconds after the alarm rang
    // Ten minutes after 02:55 of the first pass are 02:05 of the second.
    QTest::newRow("Berlin, into the repeated hour")
        << kBerlinRow << QDate(2027, 10, 31) << QTime(2, 55) << 1 << 0;
    // Ten minutes after 01:55 are 03:05 of summer time.
    QTest::newRow("Berlin, over the skipped hour")
        << kBerlinRow << QDate(2027, 3, 28) << QTime(1, 55) << 1 << 0;
    QTest::newRow("Berlin, 15 min pressed 40 s on")
        << kBerlinRow << QDate(2027, 10, 31) << QTime(2, 50) << 2 << 40;
    QTest::newRow("New York, over the skipped hour")
        << kNewYorkRow << QDate(2027, 3, 14) << QTime(1, 55) << 1 << 0;
    // Lord Howe: 01:55 of summer time, ten minutes on 01:35 of standard time.
    QTest::newRow("Lord Howe, back half an hour")
        << kLordHoweRow << QDate(2027, 4, 4) << QTime(1, 55) << 1 << 0;
    QTest::newRow("Lord Howe, forward half an hour")
        << kLordHoweRow << QDate(2027, 10, 3) << QTime(1, 55) << 0 << 0;
}

void TestAlarmWallTimes::snoozeAcrossAChange() {
    QFETCH(int, row);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    QFETCH(int, choice);
    QFETCH(int, pressedAfter);
    const QTimeZone tz(zoneOfRow(row));
    const qint64 ring = firstReached(tz, wallSeconds(day, time));
    ProgramFixture f;
    QVERIFY(startAt(f, ring - 1800, {}));
    Program& p = *f.program;
    setAlarm(p, row, day, time, QStringLiteral("Snoozed"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(ringsAt(f, ring - 10, ring + 5), std::optional<qint64>(ring));
    f.platform.setGmt(serialOf(ring + pressedAfter));
    control<QComboBox>(*alarmWindow(f), "snoozemin")->setCurrentIndex(choice);
    QTest::mouseClick(button(*alarmWindow(f), "bn_snooze"), Qt::LeftButton);
    QVERIFY(alarmWindow(f) == nullptr);

    // The minutes count on the GMT clock, to the nearest whole minute.
    const int minutes = kSnoozeChoices[choice];
    const qint64 again = (ring + pressedAfter + minutes * 60 + 30) / 60 * 60;
    const QString name = QString::fromStdString(p.world.slotTable.slot[std::size_t(row)].name);
    const AlarmState file = readAlarms(f);
    QCOMPARE(file.alarmCount, 1);
    const AlarmRecord& r = file.table[1];
    QCOMPARE(utcText(secondsOf(r.gmtTime)), utcText(again));
    const QDateTime wallThen =
        QDateTime::fromSecsSinceEpoch(again, QTimeZone::utc()).toTimeZone(tz);
    QCOMPARE(utcText(secondsOf(r.alarmTime)), utcText(again + wallThen.offsetFromUtc()));
    QCOMPARE(r.alarmOffset, wallThen.offsetFromUtc() / 3600.0);
    QCOMPARE(r.message, std::string("Snoozed"));

    QCOMPARE(ringsAt(f, ring + pressedAfter + 1, again + 5), std::optional<qint64>(again));
    QCOMPARE(label(*alarmWindow(f), "nowtime_label")->text(), windowTextAt(tz, again, name));
    QCOMPARE(label(*alarmWindow(f), "altime_label")->text(), windowTextAt(tz, again, name));
}

void TestAlarmWallTimes::storedAlarmSetAgainKeepsItsMoment_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::newRow("Lord Howe, 02:15 after going back")
        << kLordHoweRow << QDate(2027, 4, 4) << QTime(2, 15);
    QTest::newRow("Santiago, skipped 00:30") << kSantiagoRow << QDate(2027, 9, 5) << QTime(0, 30);
    QTest::newRow("Berlin, skipped 02:30") << kBerlinRow << QDate(2027, 3, 28) << QTime(2, 30);
}

void TestAlarmWallTimes::storedAlarmSetAgainKeepsItsMoment() {
    QFETCH(int, row);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    const QTimeZone tz(zoneOfRow(row));
    const qint64 ring = firstReached(tz, wallSeconds(day, time));
    ProgramFixture f;
    QVERIFY(startAt(f, ring - 3 * 3600, {}));
    Program& p = *f.program;
    setAlarm(p, row, day, time, QStringLiteral("First"));
    if (QTest::currentTestFailed()) {
        return;
    }
    // Opened again from the list, its message changed, set again: its moment stays.
    AlarmListDialog* list = openListFromRow(p, kBerlinRow);
    AlarmSetupDialog* setup = openSetupAt(p, 1);
    QCOMPARE(setup->newAlarmMode, 0);
    const QDateTime localThen = QDateTime::fromSecsSinceEpoch(ring, QTimeZone::utc())
                                    .toTimeZone(QTimeZone("Europe/Berlin"));
    QCOMPARE(localAlarmText(*setup),
             QLocale::c().toString(localThen, QStringLiteral("  dd MMM yy  hh:mm ")));
    control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(QStringLiteral("Edited"));
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(f);
    QCOMPARE(file.alarmCount, 1);
    QCOMPARE(file.table[1].message, std::string("Edited"));
    QCOMPARE(utcText(secondsOf(file.table[1].gmtTime)), utcText(ring));
    QCOMPARE(ringsAt(f, ring - 60, ring + 5), std::optional<qint64>(ring));
}

QTEST_MAIN(TestAlarmWallTimes)
#include "test_alarm_wall_times.moc"
