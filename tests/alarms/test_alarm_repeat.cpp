// The times of repeating alarms, held against the zone database (QTimeZone) for the wall time
// across summer-time changes, and against the calendar (QDate) for the days.

#include "alarms/alarm_offsets.h"
#include "alarms/alarm_repeat.h"
#include "core/rule_dates.h"
#include "core/zone_law.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <cmath>

using namespace orvant;

namespace {

const ZoneLawSource& zoneLaws() {
    static const ZoneLawSource laws = databaseLawSource(systemZoneDir());
    return laws;
}

SerialDate serialOfWall(const QDate& day, const QTime& time) {
    return makeDateTime(day.year(), day.month(), day.day(), time.hour(), time.minute(), 0);
}

QDateTime utcOf(SerialDate gmt) {
    return QDateTime::fromSecsSinceEpoch(std::llround((gmt - 25569) * 86400), QTimeZone::utc());
}

SerialDate gmtOf(const QDateTime& t) {
    return 25569 + static_cast<double>(t.toSecsSinceEpoch()) / 86400;
}

QDate dateOf(SerialDate wall) {
    const CivilDateTime c = splitSerial(wall);
    return {c.year, c.month, c.day};
}

// The first moment at which the zone's clock shows `time` on `day` or later: a wall time shown
// twice rings at the first, one the clock skips when the clock passes it.
QDateTime firstShowing(const QTimeZone& tz, const QDate& day, const QTime& time) {
    const qint64 wall = QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
    for (qint64 t = wall - 15 * 3600;; t += 60) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc());
        if (t + tz.offsetFromUtc(at) >= wall) {
            return at;
        }
    }
}

// A location set up as ORVANT's New York row: the US rule, following America/New_York when a
// zone is given.
struct Place {
    OffsetSource rule;
    std::string zone;
};
const Place kNewYork{{kDstUs, 0, 0, -5, -4}, "America/New_York"};
const Place kGreenwich{{kDstNone, 0, 0, 0, 0}, ""};

WallTimeline timelineOf(const Place& place) {
    return [place](SerialDate wall) {
        return locationTimeline(place.rule, place.zone, wall, zoneLaws());
    };
}

AlarmRecord alarmAt(const Place& place, SerialDate wall) {
    const WallMoment m = placeWallTime(timelineOf(place)(wall), wall);
    AlarmRecord r;
    r.alarmTime = wall;
    r.locationName = "Somewhere";
    r.gmtTime = m.gmt;
    r.alarmOffset = m.offset;
    r.standardOffset = place.rule.standardOffset;
    r.summerOffset = place.rule.summerOffset;
    r.dstRule = place.rule.dstRule;
    return r;
}

// The next day after `day` on which a repeat of `kind` rings, by the calendar.
QDate nextByCalendar(RepeatKind kind, int weekdays, const QDate& day) {
    QDate next = day.addDays(1);
    auto rings = [&](const QDate& d) {
        const int bit = 1 << (d.dayOfWeek() - 1);
        switch (kind) {
        case RepeatKind::Weekdays:
            return d.dayOfWeek() <= 5;
        case RepeatKind::ChosenDays:
        case RepeatKind::Weekly:
            return (weekdays & bit) != 0;
        default:
            return true;
        }
    };
    while (!rings(next)) {
        next = next.addDays(1);
    }
    return next;
}

} // namespace

class TestAlarmRepeat : public QObject {
    Q_OBJECT
private slots:
    void throughAYearOfChanges_data();
    void throughAYearOfChanges();
    void monthsAndYears_data();
    void monthsAndYears();
    void firstTime_data();
    void firstTime();
    void sleptThrough();
};

void TestAlarmRepeat::throughAYearOfChanges_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("weekdays");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("rings"); // after the first, in the year that follows it
    // 2027: New York changes on 14 March and 7 November, Europe on 28 March and 31 October.
    QTest::newRow("every day 09:00")
        << int(RepeatKind::Daily) << 0 << QDate(2027, 1, 1) << QTime(9, 0) << 364;
    QTest::newRow("Monday to Friday 09:00")
        << int(RepeatKind::Weekdays) << 0 << QDate(2027, 1, 1) << QTime(9, 0) << 260;
    // 01:30 on 7 November is shown twice in New York.
    QTest::newRow("Tuesday and Sunday 01:30")
        << int(RepeatKind::ChosenDays) << (0x2 | 0x40) << QDate(2027, 1, 3) << QTime(1, 30) << 104;
    QTest::newRow("every week 23:59")
        << int(RepeatKind::Weekly) << 0 << QDate(2027, 1, 5) << QTime(23, 59) << 52;
}

// Every time is the same wall time in New York, on the next day the calendar gives, and its GMT
// moment is the one the zone database gives for that wall time: the offsets seen from Berlin move
// by an hour between the two countries' changes and come back.
void TestAlarmRepeat::throughAYearOfChanges() {
    QFETCH(int, kind);
    QFETCH(int, weekdays);
    QFETCH(QDate, first);
    QFETCH(QTime, time);
    QFETCH(int, rings);
    const QTimeZone newYork("America/New_York");
    const QTimeZone berlin("Europe/Berlin");
    const SerialDate wall = serialOfWall(first, time);
    const AlarmRepeat repeat = repeatFor(static_cast<RepeatKind>(kind), wall, weekdays);
    AlarmRecord alarm = alarmAt(kNewYork, wall);
    QDate day = first;
    QSet<int> berlinHours;
    const QDate end = first.addYears(1);
    int count = 0;
    for (;;) {
        const std::optional<AlarmRecord> next =
            nextRepeatAlarm(alarm, repeat, timelineOf(kNewYork), alarm.gmtTime);
        QVERIFY(next);
        day = nextByCalendar(static_cast<RepeatKind>(kind), repeat.weekdays, day);
        if (day >= end) {
            break;
        }
        ++count;
        const QDateTime expected = firstShowing(newYork, day, time);
        QCOMPARE(dateOf(next->alarmTime), day);
        QCOMPARE(utcOf(next->gmtTime), expected);
        QCOMPARE(next->alarmOffset * 3600, double(newYork.offsetFromUtc(expected)));
        berlinHours.insert(expected.toTimeZone(berlin).time().hour());
        alarm = *next;
    }
    QCOMPARE(count, rings);
    // Seen from Berlin the alarm moved between the changes of the two countries.
    QCOMPARE(berlinHours.size(), 2);
}

void TestAlarmRepeat::monthsAndYears_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QList<QDate>>("expected");
    QTest::newRow("every month on the 31st")
        << int(RepeatKind::MonthlySameDay) << QDate(2027, 12, 31)
        << QList<QDate>{{2028, 1, 31}, {2028, 2, 29},  {2028, 3, 31},  {2028, 4, 30},
                        {2028, 5, 31}, {2028, 6, 30},  {2028, 7, 31},  {2028, 8, 31},
                        {2028, 9, 30}, {2028, 10, 31}, {2028, 11, 30}, {2028, 12, 31},
                        {2029, 1, 31}, {2029, 2, 28},  {2029, 3, 31}};
    QTest::newRow("every month on the 30th")
        << int(RepeatKind::MonthlySameDay) << QDate(2029, 1, 30)
        << QList<QDate>{{2029, 2, 28}, {2029, 3, 30}, {2029, 4, 30}};
    QTest::newRow("the last day of the month, into a leap year")
        << int(RepeatKind::MonthlyLastDay) << QDate(2027, 11, 30)
        << QList<QDate>{{2027, 12, 31}, {2028, 1, 31}, {2028, 2, 29}, {2028, 3, 31}, {2028, 4, 30}};
    QTest::newRow("the last day of the month, in other years")
        << int(RepeatKind::MonthlyLastDay) << QDate(2026, 12, 31)
        << QList<QDate>{{2027, 1, 31}, {2027, 2, 28}, {2027, 3, 31}};
    QTest::newRow("the last day of the month, a century that is no leap year")
        << int(RepeatKind::MonthlyLastDay) << QDate(2100, 1, 31)
        << QList<QDate>{{2100, 2, 28}, {2100, 3, 31}};
    QTest::newRow("every year on 29 February")
        << int(RepeatKind::Yearly) << QDate(2028, 2, 29)
        << QList<QDate>{{2029, 2, 28}, {2030, 2, 28}, {2031, 2, 28}, {2032, 2, 29}};
    QTest::newRow("every year on 31 October") << int(RepeatKind::Yearly) << QDate(2027, 10, 31)
                                              << QList<QDate>{{2028, 10, 31}, {2029, 10, 31}};
}

void TestAlarmRepeat::monthsAndYears() {
    QFETCH(int, kind);
    QFETCH(QDate, first);
    QFETCH(QList<QDate>, expected);
    const SerialDate wall = serialOfWall(first, QTime(7, 15));
    const AlarmRepeat repeat = repeatFor(static_cast<RepeatKind>(kind), wall);
    AlarmRecord alarm = alarmAt(kGreenwich, wall);
    for (const QDate& day : expected) {
        const std::optional<AlarmRecord> next =
            nextRepeatAlarm(alarm, repeat, timelineOf(kGreenwich), alarm.gmtTime);
        QVERIFY(next);
        QCOMPARE(dateOf(next->alarmTime), day);
        QCOMPARE(utcOf(next->gmtTime), QDateTime(day, QTime(7, 15), QTimeZone::utc()));
        alarm = *next;
    }
}

void TestAlarmRepeat::firstTime_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("weekdays");
    QTest::addColumn<QDate>("set");
    QTest::addColumn<QDate>("first");
    QTest::newRow("Monday to Friday, set on a Saturday")
        << int(RepeatKind::Weekdays) << 0 << QDate(2027, 1, 2) << QDate(2027, 1, 4);
    QTest::newRow("Monday to Friday, set on a Wednesday")
        << int(RepeatKind::Weekdays) << 0 << QDate(2027, 1, 6) << QDate(2027, 1, 6);
    QTest::newRow("Saturday only, set on a Sunday")
        << int(RepeatKind::ChosenDays) << 0x20 << QDate(2027, 1, 3) << QDate(2027, 1, 9);
    QTest::newRow("the last day, set mid-February of a leap year")
        << int(RepeatKind::MonthlyLastDay) << 0 << QDate(2028, 2, 10) << QDate(2028, 2, 29);
    QTest::newRow("every day") << int(RepeatKind::Daily) << 0 << QDate(2027, 5, 5)
                               << QDate(2027, 5, 5);
}

void TestAlarmRepeat::firstTime() {
    QFETCH(int, kind);
    QFETCH(int, weekdays);
    QFETCH(QDate, set);
    QFETCH(QDate, first);
    const SerialDate wall = serialOfWall(set, QTime(9, 0));
    const SerialDate got =
        firstRepeatWallTime(repeatFor(static_cast<RepeatKind>(kind), wall, weekdays), wall);
    QCOMPARE(dateOf(got), first);
    QCOMPARE(splitSerial(got).hour, 9);
}

// A computer that slept through a week of a daily alarm rings it once, and its next time is the
// first still to come.
void TestAlarmRepeat::sleptThrough() {
    const QTimeZone newYork("America/New_York");
    const SerialDate wall = serialOfWall(QDate(2027, 3, 10), QTime(9, 0));
    const AlarmRecord alarm = alarmAt(kNewYork, wall);
    const QDateTime woke(QDate(2027, 3, 17), QTime(10, 0), newYork);
    const std::optional<AlarmRecord> next = nextRepeatAlarm(
        alarm, repeatFor(RepeatKind::Daily, wall), timelineOf(kNewYork), gmtOf(woke));
    QVERIFY(next);
    QCOMPARE(utcOf(next->gmtTime), QDateTime(QDate(2027, 3, 18), QTime(9, 0), newYork).toUTC());
}

QTEST_GUILESS_MAIN(TestAlarmRepeat)
#include "test_alarm_repeat.moc"
