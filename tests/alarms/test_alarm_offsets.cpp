// The offset an alarm's location (or the local zone) has at the alarm's moment, in any year,
// against the rules' own examples and against the zone database.

#include "alarms/alarm_due.h"
#include "alarms/alarm_offsets.h"
#include "core/date_pattern.h"
#include "core/zone_law.h"
#include "support/c_zone_reference.h"

#include <QTest>
#include <QTimeZone>

using namespace orvant;
using namespace std::chrono;

namespace {

// Start and end dates stay 0 because a named rule works them out for the year; the last two values
// are the standard and summer offsets in hours east of GMT.
const OffsetSource kEurope{kDstEuropean, 0, 0, 1, 2};
// With no rule and both offsets at -5, the result stays at -5 even for a date in July.
const OffsetSource kNewYorkNoDst{kDstNone, 0, 0, -5, -5};
// First Sunday of October to the first Sunday of April.
const OffsetSource kSydney{static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1)), 0, 0, 10, 11};

// A reading of the location's own clock to the minute, with the seconds at zero; no offset is
// applied here.
SerialDate at(int y, int mo, int d, int h, int mi) {
    return makeDateTime(y, mo, d, h, mi, 0);
}

// Places with a change of offset, each with the hand-made rule that comes closest to its law;
// `ruleExact`: the rule's changes are the zone's own.
struct ChangingPlace {
    // Used both to open the zone through QTimeZone and to name the test row.
    const char* zone;
    // Holds no dates for the week rules; wallTimesAroundTheChanges fills them in on a copy for the
    // year under test.
    OffsetSource rule;
    // Only places with true here get the extra "by its rule" rows, since an inexact rule would
    // disagree with the database's change moments.
    bool ruleExact;
};
// Rows refer to these entries by index. The inexact ones are tested through the database law
// alone, so they pass only if that law prevails over the hand-made rule: Casablanca's rule has no
// summer time at all, yet its clock changes.
const ChangingPlace kChangingPlaces[] = {
    {"Europe/Berlin", {kDstEuropean, 0, 0, 1, 2}, true},
    {"Europe/London", {kDstUk, 0, 0, 0, 1}, true},
    {"America/New_York", {kDstUs, 0, 0, -5, -4}, true},
    {"Australia/Sydney", {static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1)), 0, 0, 10, 11}, true},
    // Half an hour forward at 02:00 in October, back at 02:00 of summer time in April.
    {"Australia/Lord_Howe",
     {static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1)), 0, 0, 10.5, 11},
     false},
    // Changes at midnight, on the first Sunday on or after the 2nd.
    {"America/Santiago",
     {static_cast<std::int16_t>(weekRuleCode(3, 1, 2, 1)), 0, 0, -4, -3},
     false},
    // +12:45, changing at 02:45 standard time, with New Zealand.
    {"Pacific/Chatham",
     {static_cast<std::int16_t>(weekRuleCode(3, 5, 2, 1)), 0, 0, 12.75, 13.75},
     false},
    // +01 with an hour back for Ramadan, which moves through the year.
    {"Africa/Casablanca", {kDstNone, 0, 0, 1, 1}, false},
};

// A wall time (seconds, read as if GMT) as a SerialDate, and a SerialDate back to seconds.
SerialDate wallSerial(qint64 wall) {
    // 25569 is the serial day of 1 January 1970, so a wall value of 43200 seconds becomes 25569.5.
    return 25569 + static_cast<double>(wall) / 86400;
}
qint64 secondsOf(SerialDate t) {
    // Rounding is needed because a fraction of a day seldom holds a whole second exactly in a
    // double; cutting off the decimals could land one second short.
    return std::llround((t - 25569) * 86400);
}

// Where the database puts the wall time `wall` near a change from `before` to `after`
// (seconds east of GMT) at `changeAt`: the first moment whose local reading it is, and in a gap
// the moment the clock jumps over it.
qint64 databaseMoment(const QTimeZone& tz, qint64 wall, int before, int after, qint64 changeAt) {
    // Each offset gives one candidate moment, kept only if the database really has that offset
    // then. Berlin's 02:30 on 31 October 2027 fits both 00:30 GMT (+2) and 01:30 GMT (+1), and the
    // earlier wins. Its 02:30 on 28 March 2027 gives 01:30 GMT and 00:30 GMT, where the zone has
    // the other offset each time, so nothing is kept.
    std::optional<qint64> first;
    for (const int offset : {before, after}) {
        const qint64 moment = wall - offset;
        if (tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc())) == offset &&
            (!first || moment < *first)) {
            first = moment;
        }
    }
    // Empty only when the wall time falls in a gap, where the answer is the change itself: 01:00
    // GMT in the March example.
    return first.value_or(changeAt);
}

} // namespace

// Most tests hand offsetAtMoment a reading of the location's clock and check the offset in hours.
// wallTimesAroundTheChanges goes through locationTimeline and placeWallTime instead, which also
// settle readings that are skipped or shown twice. A slot ending in _data supplies the rows for
// the slot of the same name, so the columns and the QFETCH calls must agree in name and type.
class TestAlarmOffsets : public QObject {
    Q_OBJECT
private slots:
    void julyExamplePreview();
    void offsetAt_data();
    void offsetAt();
    void specialDatesMoveIntoTheAlarmsYear();
    void sameStartAndEndKeepsThePreviousOffset();
    void againstTheZoneDatabase_data();
    void againstTheZoneDatabase();
    void aroundTheChanges_data();
    void aroundTheChanges();
    void controlsCarryOverflowingDays_data();
    void controlsCarryOverflowingDays();
    void wallTimesAroundTheChanges_data();
    void wallTimesAroundTheChanges();
};

void TestAlarmOffsets::julyExamplePreview() {
    // Local zone GMT+1 with summer time, an alarm at 14:00 on 15 July 1996 in GMT-5.
    RuleDates dates;
    // The controls give day, month, year, hour and minute in that order, and the result is on the
    // alarm location's clock.
    const SerialDate alarmTime = alarmTimeFromControls(15, 7, 1996, 14, 0);
    const double local = offsetAtMoment(kEurope, alarmTime, dates, 0);
    const double location = offsetAtMoment(kNewYorkNoDst, alarmTime, dates, 0);
    QCOMPARE(local, 2.0);
    QCOMPARE(location, -5.0);
    // Subtracting the location's offset gives GMT and adding the local one gives local time;
    // offsets are hours, hence the division by 24. 14:00 less -5 is 19:00 GMT, plus 2 is 21:00.
    QCOMPARE(localAlarmPreviewText(alarmTime - location / 24 + local / 24, DateNames{}),
             std::string("  15 Jul 96  21:00 "));
}

void TestAlarmOffsets::offsetAt_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("offset");
    // These two columns are the dates offsetAtMoment must leave in RuleDates, not input to it.
    QTest::addColumn<double>("yearStart");
    QTest::addColumn<double>("yearEnd");
    const double s96 = makeDate(1996, 3, 31), e96 = makeDate(1996, 10, 27);
    // The four 1996 rows pin both edges to the minute on the location's clock: summer time begins
    // with the 02:00 reading itself and lasts up to, but not including, the 03:00 reading.
    QTest::newRow("Europe 1996 before start") << 1 << at(1996, 3, 31, 1, 59) << 1.0 << s96 << e96;
    QTest::newRow("Europe 1996 at start") << 1 << at(1996, 3, 31, 2, 0) << 2.0 << s96 << e96;
    QTest::newRow("Europe 1996 end, 02:59") << 1 << at(1996, 10, 27, 2, 59) << 2.0 << s96 << e96;
    QTest::newRow("Europe 1996 end, 03:00") << 1 << at(1996, 10, 27, 3, 0) << 1.0 << s96 << e96;
    const double s99 = makeDate(2099, 3, 29), e99 = makeDate(2099, 10, 25);
    QTest::newRow("Europe 2099 summer") << 1 << at(2099, 7, 1, 12, 0) << 2.0 << s99 << e99;
    // South of the equator the start (3 October) lies after the end (4 April) of the same year, so
    // summer time is the time outside the span between them: January and December have 11, June
    // has 10.
    const double s27 = makeDate(2027, 10, 3), e27 = makeDate(2027, 4, 4);
    QTest::newRow("Sydney January")
        << weekRuleCode(4, 1, 2, 1) << at(2027, 1, 10, 9, 0) << 11.0 << s27 << e27;
    QTest::newRow("Sydney June") << weekRuleCode(4, 1, 2, 1) << at(2027, 6, 10, 9, 0) << 10.0 << s27
                                 << e27;
    QTest::newRow("Sydney December")
        << weekRuleCode(4, 1, 2, 1) << at(2027, 12, 24, 20, 0) << 11.0 << s27 << e27;
    // Without a rule both dates must come back as zero.
    QTest::newRow("no summer time") << 0 << at(2027, 7, 1, 12, 0) << 1.0 << 0.0 << 0.0;
}

void TestAlarmOffsets::offsetAt() {
    QFETCH(int, rule);
    QFETCH(double, t);
    QFETCH(double, offset);
    QFETCH(double, yearStart);
    QFETCH(double, yearEnd);
    // The call writes the year's dates into this object, so it must overwrite the stale values set
    // below, even for the row with no summer time.
    RuleDates dates;
    dates.yearRuleStart = dates.yearRuleEnd = 12345; // left from an earlier computation
    const OffsetSource source = rule == kDstEuropean || rule == kDstNone
                                    ? OffsetSource{static_cast<std::int16_t>(rule), 0, 0, 1, 2}
                                    : OffsetSource{static_cast<std::int16_t>(rule), 0, 0, 10, 11};
    // The last argument is the offset to keep when the rule decides nothing; -99 matches no
    // expected offset, so falling back to it would fail the row. The row without a rule still
    // carries a summer offset of 2, which shows that it is ignored in July.
    QCOMPARE(offsetAtMoment(source, t, dates, -99), rule == kDstNone ? 1.0 : offset);
    QCOMPARE(dates.yearRuleStart, yearStart);
    QCOMPARE(dates.yearRuleEnd, yearEnd);
}

void TestAlarmOffsets::specialDatesMoveIntoTheAlarmsYear() {
    // Entered in 1990 as 1 April to 30 September.
    const OffsetSource special{kDstSpecialDates, makeDate(1990, 4, 1), makeDate(1990, 9, 30), 3, 4};
    RuleDates dates;
    // Only the day and month of the entered dates count; 1 June 2030 lies between 1 April and 30
    // September of its own year.
    QCOMPARE(offsetAtMoment(special, at(2030, 6, 1, 0, 0), dates, 0), 4.0);
    QCOMPARE(dates.yearRuleStart, makeDate(2030, 4, 1));
    QCOMPARE(dates.yearRuleEnd, makeDate(2030, 9, 30));
    // 1 October comes after the moved end date, so the standard offset is back.
    QCOMPARE(offsetAtMoment(special, at(2030, 10, 1, 0, 0), dates, 0), 3.0);
}

void TestAlarmOffsets::sameStartAndEndKeepsThePreviousOffset() {
    // The years differ but the day and month are the same, so once moved into the alarm's year
    // both dates are 5 May and mark out no summer period.
    const OffsetSource special{kDstSpecialDates, makeDate(2000, 5, 5), makeDate(2001, 5, 5), 3, 4};
    RuleDates dates;
    // One date before 5 May and one after, with different previous offsets, show that the value
    // passed in is handed back and not a fixed one.
    QCOMPARE(offsetAtMoment(special, at(2027, 1, 1, 0, 0), dates, 7.5), 7.5);
    QCOMPARE(offsetAtMoment(special, at(2027, 6, 1, 0, 0), dates, -2), -2.0);
}

// Berlin has summer time in the middle of the year, Sydney across the turn of the year, and
// Kolkata has none, with an offset that is not a whole hour.
void TestAlarmOffsets::againstTheZoneDatabase_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("standardOffset");
    QTest::addColumn<double>("summerOffset");
    QTest::newRow("Berlin") << "Europe/Berlin" << 1 << 1.0 << 2.0;
    QTest::newRow("Sydney") << "Australia/Sydney" << weekRuleCode(4, 1, 2, 1) << 10.0 << 11.0;
    QTest::newRow("Kolkata") << "Asia/Kolkata" << 0 << 5.5 << 5.5;
}

void TestAlarmOffsets::againstTheZoneDatabase() {
    QFETCH(QString, zone);
    QFETCH(int, rule);
    QFETCH(double, standardOffset);
    QFETCH(double, summerOffset);
    if (!zoneDatabaseHas(zone.toStdString())) {
        QSKIP("the zone database is not installed");
    }
    // Has to stay alive for the whole loop, since localAt reads the clock of this zone.
    ScopedZone tz(zone.toStdString());
    const OffsetSource source{static_cast<std::int16_t>(rule), 0, 0, standardOffset, summerOffset};
    RuleDates dates;
    // Counts the quarter hours really checked, so that the test cannot pass by skipping them.
    int compared = 0;
    // Every quarter hour of three years, by the time on the location's clock.
    for (std::time_t t = 1798761600; t < 1798761600 + 3 * 366 * 86400; t += 900) {
        // The broken-down local time supplies both the reading to test and, in tm_gmtoff, the
        // expected offset in seconds east of GMT.
        const std::tm local = tz.localAt(t);
        const double expected = static_cast<double>(local.tm_gmtoff) / 3600;
        // A clock time that the zone shows twice names no single moment.
        if (tz.localAt(t - 3600).tm_gmtoff != local.tm_gmtoff ||
            tz.localAt(t + 3600).tm_gmtoff != local.tm_gmtoff) {
            // Drops an hour on both sides of every change, in spring too; aroundTheChanges covers
            // those minutes.
            continue;
        }
        const SerialDate clock = makeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                              local.tm_hour, local.tm_min, local.tm_sec);
        // The same RuleDates object goes through all the years, so each call has to refresh it
        // when the year turns.
        const double got = offsetAtMoment(source, clock, dates, -99);
        // Comparing doubles for equality works here because the offsets are whole or half hours,
        // which a double holds exactly.
        if (got != expected) {
            QFAIL(
                qPrintable(QStringLiteral("%1 at %2: %3 where the database has %4")
                               .arg(zone)
                               .arg(QString::fromStdString(formatSerial(clock, "dd mmm yy hh:mm")))
                               .arg(got)
                               .arg(expected)));
        }
        ++compared;
    }
    // The loop takes 3 * 366 * 96 = 105408 steps and skips eight around each change, so six
    // changes leave 105360.
    QVERIFY(compared > 100000);
}

// Only the standard offset is given; the test adds one hour for summer time, which holds for all
// of these zones.
void TestAlarmOffsets::aroundTheChanges_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("standardOffset");
    QTest::newRow("London") << QByteArray("Europe/London") << int(kDstUk) << 0.0;
    QTest::newRow("Lisbon") << QByteArray("Europe/Lisbon") << int(kDstEuropean) << 0.0;
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << int(kDstEuropean) << 1.0;
    QTest::newRow("Helsinki") << QByteArray("Europe/Helsinki") << int(kDstEuropean) << 2.0;
    QTest::newRow("New York") << QByteArray("America/New_York") << int(kDstUs) << -5.0;
    QTest::newRow("Chicago") << QByteArray("America/Chicago") << int(kDstUs) << -6.0;
    QTest::newRow("Los Angeles") << QByteArray("America/Los_Angeles") << int(kDstUs) << -8.0;
}

void TestAlarmOffsets::aroundTheChanges() {
    QFETCH(QByteArray, zone);
    QFETCH(int, rule);
    QFETCH(double, standardOffset);
    const QTimeZone tz(zone);
    QVERIFY(tz.isValid());
    const OffsetSource source{static_cast<std::int16_t>(rule), 0, 0, standardOffset,
                              standardOffset + 1};
    RuleDates dates;
    const auto changes = tz.transitions(QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC),
                                        QDateTime(QDate(2029, 1, 1), QTime(0, 0), Qt::UTC));
    // Two years with a start and an end each; the count checked at the end relies on exactly four.
    QCOMPARE(changes.size(), 4);
    int compared = 0;
    // A clock time that the zone shows twice names no single moment.
    for (const QTimeZone::OffsetData& change : changes) {
        // Minutes from the change: close enough to catch an edge that is off by one minute, and
        // far enough out to pass the repeated hour.
        for (const int minutes : {-90, -30, -2, -1, 0, 1, 2, 30, 90}) {
            const QDateTime moment = change.atUtc.addSecs(minutes * 60);
            const int offset = tz.offsetFromUtc(moment);
            const QDateTime wall = moment.toOffsetFromUtc(offset);
            const int before = tz.offsetFromUtc(change.atUtc.addSecs(-1));
            // The offset on the other side of the change from this moment.
            const int other = offset == change.offsetFromUtc ? before : change.offsetFromUtc;
            // The moment that would show the same clock reading under the other offset. With
            // Berlin's autumn change at 01:00 GMT, 00:30 GMT reads 02:30 at +2, and its twin is
            // 01:30 GMT.
            const QDateTime twin = moment.addSecs(offset - other);
            // The twin is real only if the zone has the other offset then, and the reading is
            // ambiguous in that case. In spring this never holds, so all nine moments are
            // compared.
            if (tz.offsetFromUtc(twin) == other) {
                continue;
            }
            const SerialDate clock =
                makeDateTime(wall.date().year(), wall.date().month(), wall.date().day(),
                             wall.time().hour(), wall.time().minute(), wall.time().second());
            QVERIFY2(offsetAtMoment(source, clock, dates, -99) == offset / 3600.0,
                     qPrintable(QStringLiteral("%1 at %2 local time")
                                    .arg(QString::fromLatin1(zone), wall.toString(Qt::ISODate))));
            ++compared;
        }
    }
    // Around an end only the moments an hour and a half off name a single clock time.
    QCOMPARE(compared, 2 * 9 + 2 * 2);
}

void TestAlarmOffsets::controlsCarryOverflowingDays_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("shown");
    // A day past the month's end runs on into the next month: April has 30 days, so the 31st
    // becomes 1 May.
    QTest::newRow("31 April") << 31 << 4 << 2026 << "01 May 26  10:30 ";
    QTest::newRow("30 February, leap year") << 30 << 2 << 2028 << "01 Mar 28  10:30 ";
    QTest::newRow("29 February, common year") << 29 << 2 << 2027 << "01 Mar 27  10:30 ";
    // This row and the next need no carry; they hold the dates 31 December 2099 and 1 January
    // 1900, whose years are shown as 99 and 00.
    QTest::newRow("31 December 2099") << 31 << 12 << 2099 << "31 Dec 99  10:30 ";
    QTest::newRow("1 January 1900") << 1 << 1 << 1900 << "01 Jan 00  10:30 ";
}

void TestAlarmOffsets::controlsCarryOverflowingDays() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(alarmListText(alarmTimeFromControls(day, month, year, 10, 30),
                                                  std::string(), DateNames{})),
             shown);
}

void TestAlarmOffsets::wallTimesAroundTheChanges_data() {
    QTest::addColumn<int>("place"); // in kChangingPlaces
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("byRule"); // the hand-made rule's offsets, not the zone's
    // Each place gets ten rows, one a year, and ten more where its rule is exact.
    for (int i = 0; i < int(std::size(kChangingPlaces)); ++i) {
        const ChangingPlace& place = kChangingPlaces[i];
        for (int year = 2026; year <= 2035; ++year) {
            QTest::addRow("%s %d", place.zone, year) << i << year << false;
            if (place.ruleExact) {
                QTest::addRow("%s %d, by its rule", place.zone, year) << i << year << true;
            }
        }
    }
}

void TestAlarmOffsets::wallTimesAroundTheChanges() {
    QFETCH(int, place);
    QFETCH(int, year);
    QFETCH(bool, byRule);
    const ChangingPlace& p = kChangingPlaces[place];
    const QTimeZone tz{QByteArray(p.zone)};
    QVERIFY(tz.isValid());
    // Rows by the rule do not read the zone directory through the law source, so they run without
    // it.
    if (!byRule && !zoneFileExists(systemZoneDir(), p.zone)) {
        QSKIP("the zone database is not installed");
    }
    // The rule's days of the year, as a slot or an alarm holds them.
    OffsetSource rule = p.rule;
    RuleDates dates;
    // Turns the rule into the dates of this one year, which then go into the copy; the table entry
    // itself stays unchanged.
    ruleDatesForYear(dates, year, rule.dstRule);
    rule.dstStart = dates.yearRuleStart;
    rule.dstEnd = dates.yearRuleEnd;
    // By the rule, both the law source and the zone name are left empty, so the dates and offsets
    // in `rule` are all the timeline has to go on.
    const ZoneLawSource laws = byRule ? ZoneLawSource{} : databaseLawSource(systemZoneDir());
    const std::string zone = byRule ? std::string() : std::string(p.zone);
    const auto changes =
        tz.transitions(QDateTime(QDate(year, 1, 1), QTime(0, 0), QTimeZone::utc()),
                       QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), QTimeZone::utc()));
    int compared = 0;
    for (const QTimeZone::OffsetData& change : changes) {
        // The change in GMT seconds; adding an offset to it gives what the clock reads on that
        // side.
        const qint64 changeAt = change.atUtc.toSecsSinceEpoch();
        const int before = tz.offsetFromUtc(change.atUtc.addSecs(-1));
        const int after = change.offsetFromUtc;
        if (before == after) {
            continue; // only the zone's name changed
        }
        // The wall times the clock skips or shows twice: [low, high).
        const qint64 low = changeAt + std::min(before, after);
        // Berlin in spring changes at 01:00 GMT from +1 to +2, so low is 02:00 and high 03:00; in
        // autumn the two offsets swap and the range is the same. At Lord Howe it is only half an
        // hour wide.
        const qint64 high = changeAt + std::max(before, after);
        // Both edges from either side, to the second and to the minute, and the middle. low
        // belongs to the skipped or repeated range and high is the first reading after it.
        for (const qint64 wall :
             {low - 60, low - 1, low, (low + high) / 2, high - 60, high - 1, high, high + 60}) {
            const qint64 expected = databaseMoment(tz, wall, before, after, changeAt);
            // The timeline is built for the same wall time that is then placed on it.
            const WallMoment got = placeWallTime(
                locationTimeline(rule, zone, wallSerial(wall), laws), wallSerial(wall));
            const QString where = QStringLiteral("%1 at %2")
                                      .arg(QString::fromLatin1(p.zone),
                                           QDateTime::fromSecsSinceEpoch(wall, QTimeZone::utc())
                                               .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            // Compared in whole seconds, so the rounding of the serial date cannot fail a correct
            // moment.
            QVERIFY2(secondsOf(got.gmt) == expected,
                     qPrintable(where +
                                QStringLiteral(": GMT %1, the database has %2")
                                    .arg(QDateTime::fromSecsSinceEpoch(secondsOf(got.gmt),
                                                                       QTimeZone::utc())
                                             .toString(Qt::ISODate),
                                         QDateTime::fromSecsSinceEpoch(expected, QTimeZone::utc())
                                             .toString(Qt::ISODate))));
            // Taken at the expected moment, so a skipped reading must come with the offset that
            // holds from the change on.
            const double offset =
                tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(expected, QTimeZone::utc())) /
                3600.0;
            QVERIFY2(got.offset == offset, qPrintable(where + QStringLiteral(": offset %1, the "
                                                                             "database has %2")
                                                                  .arg(got.offset)
                                                                  .arg(offset)));
            ++compared;
        }
    }
    // Every change adds eight wall times, so a single real change is enough.
    QVERIFY(compared >= 8); // the year had a change
}

// No application object is created; these tests only compute and need no event loop.
QTEST_APPLESS_MAIN(TestAlarmOffsets)
#include "test_alarm_offsets.moc"
