/*
 * Checks the rule-date functions against Qt's QDate calendar, both on hand-written dates and on
 * every year from 1970 to 2100. Expected days are QDate values and results are serial dates, so
 * toQDate and fromQDate carry values between the two. Most tests fill a RuleDates with
 * computeRuleDates for one year and then apply weekRuleDates to the same object, because a week
 * code picks its Sundays from the year already computed there. The slot tests go one level up:
 * refreshSlotRuleDates writes the dates into a SlotTable, and updateOffsets then decides which
 * offset is in force.
 */
#include "core/rule_dates.h"

#include <QDate>
#include <QTest>
#include <map>

using namespace orvant;

namespace {

// Serial 0 is this day, so a whole serial n is the day n days later: 25569 is 1 January 1970.
const QDate kDayZero(1899, 12, 30);

QDate toQDate(SerialDate date) {
    return kDayZero.addDays(qint64(std::floor(date)));
}

// Gives a whole number, that is midnight of the day; a time has to be added by the caller.
SerialDate fromQDate(QDate date) {
    return double(kDayZero.daysTo(date));
}

// The n-th Sunday of a month counted by an independent calendar; n = 5 is the last one.
QDate nthSunday(int year, int month, int n) {
    // Searches back from the month's end, since a month may have only four Sundays. In February
    // 2025 the first Sunday is the 2nd, and 28 days later is already 2 March; walking back from
    // the 28th finds the 23rd.
    if (n == 5) {
        QDate d(year, month, QDate(year, month, 1).daysInMonth());
        while (d.dayOfWeek() != Qt::Sunday) {
            d = d.addDays(-1);
        }
        return d;
    }
    QDate d(year, month, 1);
    while (d.dayOfWeek() != Qt::Sunday) {
        d = d.addDays(1);
    }
    // For n from 1 to 4 this stays within the month: the first Sunday is the 7th at the latest,
    // and 21 days more give the 28th.
    return d.addDays(7 * (n - 1));
}

using Field = SerialDate RuleDates::*;

// Lets a data row name a field as text, which knownYears turns into a member pointer.
// everyYearFollowsItsLaw searches it the other way, from pointer to name, for its failure message.
// A field used in either test therefore needs an entry here.
const std::map<QByteArray, Field>& fields() {
    static const std::map<QByteArray, Field> map{
        {"firstSundayFeb", &RuleDates::firstSundayFeb},
        {"lastSundayFeb", &RuleDates::lastSundayFeb},
        {"firstSundayMar", &RuleDates::firstSundayMar},
        {"lastSundayMar", &RuleDates::lastSundayMar},
        {"lastSundayApr", &RuleDates::lastSundayApr},
        {"firstSundaySep", &RuleDates::firstSundaySep},
        {"lastSundaySep", &RuleDates::lastSundaySep},
        {"lastSundayOct", &RuleDates::lastSundayOct},
        {"euroStart", &RuleDates::euroStart},
        {"euroEnd", &RuleDates::euroEnd},
        {"usStart", &RuleDates::usStart},
        {"usEnd", &RuleDates::usEnd},
        {"ukStart", &RuleDates::ukStart},
        {"ukEnd", &RuleDates::ukEnd},
    };
    return map;
}

// Month index of a week-code part: 0 Feb, 1 March, 2 April, 3 Sept., 4 Oct.
int monthOfIndex(int index) {
    // The index is not checked, so callers must keep it from 0 to 4. May to August have no index,
    // which is why 3 is already September.
    static const int months[] = {2, 3, 4, 9, 10};
    return months[index];
}

// Streams the values in the order in which knownYears_data adds its columns: year, field,
// expected. The columns must exist before the first call. The year in the row name keeps rows for
// the same field apart, as in "1995 euroEnd".
void addYearRows(int year, std::initializer_list<std::pair<const char*, QDate>> rows) {
    for (const auto& [name, date] : rows) {
        QTest::addRow("%d %s", year, name) << year << QByteArray(name) << date;
    }
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class TestRuleDates : public QObject {
    Q_OBJECT

private slots:
    void knownYears_data();
    void knownYears();
    void everyYearFollowsItsLaw();
    void everyWeekCodeDateIsTheRightSunday();
    void code1545IsEuropean();
    void unknownPartsKeepPreviousResult_data();
    void unknownPartsKeepPreviousResult();
    void octoberToMarchCodeSpansTheTurnOfTheYear();
    void datesForYear_data();
    void datesForYear();
    void refreshSlots_data();
    void refreshSlots();
};

// The dates are written out instead of taken from nthSunday, so these rows do not depend on the
// helper that the year-by-year tests rely on.
void TestRuleDates::knownYears_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QDate>("expected");

    // Before 1996 the European rule ended in September and the UK on the fourth Sunday of
    // October.
    addYearRows(1995, {{"lastSundaySep", QDate(1995, 9, 24)},
                       {"euroStart", QDate(1995, 3, 26)},
                       {"euroEnd", QDate(1995, 9, 24)},
                       {"usStart", QDate(1995, 4, 2)},
                       {"usEnd", QDate(1995, 10, 29)},
                       {"ukStart", QDate(1995, 3, 26)},
                       {"ukEnd", QDate(1995, 10, 22)}});
    // October 1996 has four Sundays, so the fourth and the last are both the 27th. It is the 1995
    // rows that tell the two UK rules apart: there the fourth is the 22nd and the last the 29th.
    addYearRows(1996, {{"lastSundaySep", QDate(1996, 9, 29)},
                       {"euroStart", QDate(1996, 3, 31)},
                       {"euroEnd", QDate(1996, 10, 27)},
                       {"usStart", QDate(1996, 4, 7)},
                       {"usEnd", QDate(1996, 10, 27)},
                       {"ukStart", QDate(1996, 3, 31)},
                       {"ukEnd", QDate(1996, 10, 27)}});
    // 1 April 2001 is a Sunday.
    addYearRows(2001, {{"lastSundayMar", QDate(2001, 3, 25)},
                       {"euroStart", QDate(2001, 3, 25)},
                       {"euroEnd", QDate(2001, 10, 28)},
                       {"usStart", QDate(2001, 4, 1)},
                       {"usEnd", QDate(2001, 10, 28)},
                       {"ukStart", QDate(2001, 3, 25)},
                       {"ukEnd", QDate(2001, 10, 28)}});
    // 2004: a leap year whose 29 February is a Sunday, and October has five Sundays.
    addYearRows(2004, {{"firstSundayFeb", QDate(2004, 2, 1)},
                       {"lastSundayFeb", QDate(2004, 2, 29)},
                       {"firstSundayMar", QDate(2004, 3, 7)},
                       {"lastSundayMar", QDate(2004, 3, 28)},
                       {"lastSundayApr", QDate(2004, 4, 25)},
                       {"firstSundaySep", QDate(2004, 9, 5)},
                       {"lastSundaySep", QDate(2004, 9, 26)},
                       {"lastSundayOct", QDate(2004, 10, 31)},
                       {"euroStart", QDate(2004, 3, 28)},
                       {"euroEnd", QDate(2004, 10, 31)},
                       {"usStart", QDate(2004, 4, 4)},
                       {"usEnd", QDate(2004, 10, 31)},
                       {"ukStart", QDate(2004, 3, 28)},
                       {"ukEnd", QDate(2004, 10, 31)}});
    // The last year of the old US law and the first of the new one.
    addYearRows(2006, {{"usStart", QDate(2006, 4, 2)}, {"usEnd", QDate(2006, 10, 29)}});
    // March 2007 has Sundays on the 4th and 11th, so the start is the second one, not the first.
    addYearRows(2007, {{"usStart", QDate(2007, 3, 11)}, {"usEnd", QDate(2007, 11, 4)}});
    // March has five Sundays here and February four, so "last" means the fifth in one and the
    // fourth in the other.
    addYearRows(2025, {{"firstSundayFeb", QDate(2025, 2, 2)},
                       {"lastSundayFeb", QDate(2025, 2, 23)},
                       {"firstSundayMar", QDate(2025, 3, 2)},
                       {"lastSundayMar", QDate(2025, 3, 30)},
                       {"lastSundayApr", QDate(2025, 4, 27)},
                       {"firstSundaySep", QDate(2025, 9, 7)},
                       {"lastSundaySep", QDate(2025, 9, 28)},
                       {"lastSundayOct", QDate(2025, 10, 26)},
                       {"euroStart", QDate(2025, 3, 30)},
                       {"euroEnd", QDate(2025, 10, 26)},
                       {"usStart", QDate(2025, 3, 9)},
                       {"usEnd", QDate(2025, 11, 2)},
                       {"ukStart", QDate(2025, 3, 30)},
                       {"ukEnd", QDate(2025, 10, 26)}});
    // 8 March and 1 November are the earliest days on which a second and a first Sunday can fall,
    // so a search that begins one day late would miss them.
    addYearRows(2026, {{"euroStart", QDate(2026, 3, 29)},
                       {"euroEnd", QDate(2026, 10, 25)},
                       {"usStart", QDate(2026, 3, 8)},
                       {"usEnd", QDate(2026, 11, 1)},
                       {"ukStart", QDate(2026, 3, 29)},
                       {"ukEnd", QDate(2026, 10, 25)}});
    // The opposite extreme to 2026: 14 March and 7 November are the latest possible second and
    // first Sundays, and 31 October the latest possible last one.
    addYearRows(2027, {{"euroStart", QDate(2027, 3, 28)},
                       {"euroEnd", QDate(2027, 10, 31)},
                       {"usStart", QDate(2027, 3, 14)},
                       {"usEnd", QDate(2027, 11, 7)},
                       {"ukStart", QDate(2027, 3, 28)},
                       {"ukEnd", QDate(2027, 10, 31)}});
}

void TestRuleDates::knownYears() {
    QFETCH(int, year);
    QFETCH(QByteArray, field);
    QFETCH(QDate, expected);

    RuleDates dates;
    computeRuleDates(dates, year);
    // The lookup uses at(), which throws on a field name missing from the map instead of adding an
    // entry. Comparing as QDate makes a failure print calendar dates rather than serial numbers.
    QCOMPARE(toQDate(dates.*fields().at(field)), expected);
}

// Covers the whole span in plain loops instead of data rows, and stops at the first mismatch.
void TestRuleDates::everyYearFollowsItsLaw() {
    for (int year = 1970; year <= 2100; ++year) {
        RuleDates d;
        computeRuleDates(d, year);
        // From 2007 the US period runs from the second Sunday of March to the first of November,
        // before that from the first Sunday of April to the last of October.
        const bool newUs = year >= 2007;
        // One switch serves two rules, but their earlier ends differ: the European one is the last
        // Sunday of September, the UK one the fourth of October.
        const bool octoberEnd = year >= 1996;
        const std::pair<Field, QDate> expected[] = {
            {&RuleDates::firstSundayFeb, nthSunday(year, 2, 1)},
            {&RuleDates::lastSundayFeb, nthSunday(year, 2, 5)},
            {&RuleDates::firstSundayMar, nthSunday(year, 3, 1)},
            {&RuleDates::lastSundayMar, nthSunday(year, 3, 5)},
            {&RuleDates::lastSundayApr, nthSunday(year, 4, 5)},
            {&RuleDates::firstSundaySep, nthSunday(year, 9, 1)},
            {&RuleDates::lastSundaySep, nthSunday(year, 9, 5)},
            {&RuleDates::lastSundayOct, nthSunday(year, 10, 5)},
            {&RuleDates::euroStart, nthSunday(year, 3, 5)},
            {&RuleDates::euroEnd, octoberEnd ? nthSunday(year, 10, 5) : nthSunday(year, 9, 5)},
            {&RuleDates::usStart, newUs ? nthSunday(year, 3, 2) : nthSunday(year, 4, 1)},
            {&RuleDates::usEnd, newUs ? nthSunday(year, 11, 1) : nthSunday(year, 10, 5)},
            {&RuleDates::ukStart, nthSunday(year, 3, 5)},
            {&RuleDates::ukEnd, octoberEnd ? nthSunday(year, 10, 5) : nthSunday(year, 10, 4)},
        };
        for (const auto& [field, date] : expected) {
            const SerialDate got = d.*field;
            // toQDate drops any fraction, so a result with a time of day would pass the first
            // check; the comparison with floor catches it. The weekday check ties weekdayOf, where
            // 1 is Sunday, to the same dates.
            if (toQDate(got) != date || weekdayOf(got) != 1 || got != std::floor(got)) {
                // QFAIL sits inside this search, so a mismatch is reported only if the field is
                // also listed in fields().
                for (const auto& [name, f] : fields()) {
                    if (f == field) {
                        QFAIL(qPrintable(QString("%1 %2: %3, expected %4")
                                             .arg(year)
                                             .arg(QString(name), toQDate(got).toString(Qt::ISODate),
                                                  date.toString(Qt::ISODate))));
                    }
                }
            }
        }
    }
}

// Tries all 25 combinations of month and week in both halves of the code. Week 5 must give the
// last Sunday even in a month that has only four.
void TestRuleDates::everyWeekCodeDateIsTheRightSunday() {
    for (int year = 1970; year <= 2100; ++year) {
        RuleDates d;
        computeRuleDates(d, year);
        for (int monthIndex = 0; monthIndex <= 4; ++monthIndex) {
            for (int week = 1; week <= 5; ++week) {
                // Month index in the tens, week in the units: the last Sunday of October is 4 * 10
                // + 5 = 45. It serves only the failure message.
                const int part = monthIndex * 10 + week;
                // The same part as start (with an end in October) and as end.
                weekRuleDates(d, weekRuleCode(monthIndex, week, 4, 5));
                const QDate want = nthSunday(year, monthOfIndex(monthIndex), week);
                const QDate start = toQDate(d.weekRuleStart);
                // This call replaces the start with the first Sunday of September, so the start
                // under test has to be read before it. The end stays in the computed year even
                // when its month comes before September.
                weekRuleDates(d, weekRuleCode(3, 1, monthIndex, week));
                const QDate end = toQDate(d.weekRuleEnd);
                if (start != want || end != want) {
                    QFAIL(
                        qPrintable(QString("%1 part %2: start %3, end %4, expected %5")
                                       .arg(year)
                                       .arg(part)
                                       .arg(start.toString(Qt::ISODate), end.toString(Qt::ISODate),
                                            want.toString(Qt::ISODate))));
                }
            }
        }
    }
}

// 1545 splits into 15, the last Sunday of March, and 45, the last Sunday of October. The loop
// begins in 1996 because the European end still fell in September before that.
void TestRuleDates::code1545IsEuropean() {
    for (int year = 1996; year <= 2100; ++year) {
        RuleDates d;
        computeRuleDates(d, year);
        weekRuleDates(d, 1545);
        QCOMPARE(d.weekRuleStart, d.euroStart);
        QCOMPARE(d.weekRuleEnd, d.euroEnd);
    }
}

// The two halves of a code are judged separately: a known half replaces its date, an unknown one
// leaves the date from the earlier call.
void TestRuleDates::unknownPartsKeepPreviousResult_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");

    // After code 1545 in 2025: 30 March to 26 October.
    QTest::newRow("code 0") << 0 << QDate(2025, 3, 30) << QDate(2025, 10, 26);
    // The start half 41 is the first Sunday of October. The end half 10 has week 0, which names no
    // Sunday, so 26 October remains although the start has moved.
    QTest::newRow("end part 10") << 4110 << QDate(2025, 10, 5) << QDate(2025, 10, 26);
    QTest::newRow("end part 0") << 2100 << QDate(2025, 4, 6) << QDate(2025, 10, 26);
    // Week 6 is just past the last valid week, while 31 still sets the start to the first Sunday
    // of September.
    QTest::newRow("end part 46") << 3146 << QDate(2025, 9, 7) << QDate(2025, 10, 26);
    QTest::newRow("start part 16") << 1621 << QDate(2025, 3, 30) << QDate(2025, 4, 6);
    // Month index 5 is just past October, while the end half 11 gives the first Sunday of March.
    QTest::newRow("start part 50") << 5011 << QDate(2025, 3, 30) << QDate(2025, 3, 2);
    // Month index 0 is February, so 105 is read as 01 and 05. Both halves are known and nothing is
    // kept.
    QTest::newRow("February start") << 105 << QDate(2025, 2, 2) << QDate(2025, 2, 23);
}

void TestRuleDates::unknownPartsKeepPreviousResult() {
    QFETCH(int, code);
    QFETCH(QDate, start);
    QFETCH(QDate, end);

    RuleDates d;
    computeRuleDates(d, 2025);
    // Sets the earlier result that the unknown halves are expected to keep; without it there would
    // be no known dates to compare with.
    weekRuleDates(d, 1545);
    weekRuleDates(d, code);
    QCOMPARE(toQDate(d.weekRuleStart), start);
    QCOMPARE(toQDate(d.weekRuleEnd), end);
}

// Both dates belong to the same calendar year, so the end, 2 March, comes before the start, 5
// October. Summer time then covers the two outer parts of the year instead of the stretch between
// the dates.
void TestRuleDates::octoberToMarchCodeSpansTheTurnOfTheYear() {
    SlotTable table;
    table.slot[0] = {"GMT", 0, 0, 0, 0, 0, kDstNone};
    table.slot[1] = {"South", 3, 4, 0, 0, 0, std::int16_t(weekRuleCode(4, 1, 1, 1))};
    RuleDates d;
    // The slot starts with both dates at 0, so this has to run before updateOffsets can find a
    // period.
    refreshSlotRuleDates(table, d, makeDateTime(2025, 6, 15, 12, 0, 0));
    QCOMPARE(toQDate(table.slot[1].dstStart), QDate(2025, 10, 5));
    QCOMPARE(toQDate(table.slot[1].dstEnd), QDate(2025, 3, 2));

    // Standard offset is 3 and summer offset 4. The instants lie on both sides of each change:
    // summer on 1 March and standard on 3 March, then standard at noon on 4 October and summer at
    // noon on the 5th.
    const struct {
        SerialDate at;
        double offset;
    } cases[] = {
        {makeDateTime(2025, 1, 10, 12, 0, 0), 4},  {makeDateTime(2025, 3, 1, 12, 0, 0), 4},
        {makeDateTime(2025, 3, 3, 12, 0, 0), 3},   {makeDateTime(2025, 6, 15, 12, 0, 0), 3},
        {makeDateTime(2025, 10, 4, 12, 0, 0), 3},  {makeDateTime(2025, 10, 5, 12, 0, 0), 4},
        {makeDateTime(2025, 12, 31, 12, 0, 0), 4},
    };
    // The dates are refreshed once and then serve every instant, which works because all of them
    // lie in 2025.
    for (const auto& c : cases) {
        updateOffsets(table, c.at, {});
        QCOMPARE(table.slot[1].currentOffset, c.offset);
    }
}

void TestRuleDates::datesForYear_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");

    // Must equal the date datesForYear stores beforehand, since the last two rows expect to find
    // it again.
    const QDate untouched(1999, 1, 1);
    QTest::newRow("European 2004") << 2004 << 1 << QDate(2004, 3, 28) << QDate(2004, 10, 31);
    QTest::newRow("US 2006") << 2006 << 2 << QDate(2006, 4, 2) << QDate(2006, 10, 29);
    QTest::newRow("US 2026") << 2026 << 2 << QDate(2026, 3, 8) << QDate(2026, 11, 1);
    QTest::newRow("UK 1995") << 1995 << 4 << QDate(1995, 3, 26) << QDate(1995, 10, 22);
    QTest::newRow("UK 2004") << 2004 << 4 << QDate(2004, 3, 28) << QDate(2004, 10, 31);
    // 41 and 21 are the first Sundays of October and April. Both are taken from the year asked
    // for, so the end comes before the start.
    QTest::newRow("week code 4121") << 2027 << 4121 << QDate(2027, 10, 3) << QDate(2027, 4, 4);
    QTest::newRow("February code 105") << 2027 << 105 << QDate(2027, 2, 7) << QDate(2027, 2, 28);
    QTest::newRow("none") << 2027 << 0 << untouched << untouched;
    // Rule 3 has its dates in the slot and not in the year, so there is nothing to work out here;
    // the stored dates stay, as for rule 0.
    QTest::newRow("special dates") << 2027 << 3 << untouched << untouched;
}

void TestRuleDates::datesForYear() {
    QFETCH(int, year);
    QFETCH(int, rule);
    QFETCH(QDate, start);
    QFETCH(QDate, end);

    RuleDates d;
    d.yearRuleStart = d.yearRuleEnd = fromQDate(QDate(1999, 1, 1));
    ruleDatesForYear(d, year, rule);
    QCOMPARE(toQDate(d.yearRuleStart), start);
    QCOMPARE(toQDate(d.yearRuleEnd), end);
    // Holds for every row, including rules 0 and 3: ruleDatesForYear fills the yearly Sundays
    // itself, with no earlier computeRuleDates call.
    QCOMPARE(toQDate(d.euroStart), nthSunday(year, 3, 5));
}

void TestRuleDates::refreshSlots_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QDate>("nowDate");
    QTest::addColumn<QDate>("oldStart");
    QTest::addColumn<QDate>("oldEnd");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<double>("summerOffset"); // standardOffset is 5, summerOffset was 7.5

    const QDate y2025(2025, 6, 1);
    // A year other than any row's current one, so a date that was refreshed cannot be mistaken for
    // one that was left alone.
    const QDate oldStart(2019, 4, 1), oldEnd(2019, 9, 30);
    QTest::newRow("none") << 0 << y2025 << oldStart << oldEnd << oldStart << oldEnd << 7.5;
    // Rules 1, 2 and 4 also reset the summer offset to one hour above standard: 5 + 1 = 6 replaces
    // 7.5. The other rows keep 7.5.
    QTest::newRow("European") << 1 << y2025 << oldStart << oldEnd << QDate(2025, 3, 30)
                              << QDate(2025, 10, 26) << 6.0;
    QTest::newRow("US") << 2 << y2025 << oldStart << oldEnd << QDate(2025, 3, 9)
                        << QDate(2025, 11, 2) << 6.0;
    QTest::newRow("UK") << 4 << y2025 << oldStart << oldEnd << QDate(2025, 3, 30)
                        << QDate(2025, 10, 26) << 6.0;
    // Special dates keep their month and day and only move to the current year.
    QTest::newRow("special dates from an earlier year")
        << 3 << y2025 << oldStart << oldEnd << QDate(2025, 4, 1) << QDate(2025, 9, 30) << 7.5;
    QTest::newRow("special dates from a later year")
        << 3 << y2025 << QDate(2031, 10, 12) << QDate(2031, 3, 2) << QDate(2025, 10, 12)
        << QDate(2025, 3, 2) << 7.5;
    // 2025 has no 29 February, so the day rolls over to 1 March. The current day is the last of
    // the year, which also shows that the year is taken from it without slipping into the next.
    QTest::newRow("special 29 Feb, common year")
        << 3 << QDate(2025, 12, 31) << QDate(2024, 2, 29) << QDate(2024, 10, 1) << QDate(2025, 3, 1)
        << QDate(2025, 10, 1) << 7.5;
    QTest::newRow("special 29 Feb, leap year")
        << 3 << QDate(2028, 1, 1) << QDate(2024, 2, 29) << QDate(2024, 10, 1) << QDate(2028, 2, 29)
        << QDate(2028, 10, 1) << 7.5;
    // A date of 0 is no window, and a refresh must not turn it into 30 December.
    QTest::newRow("special dates without a start")
        << 3 << y2025 << kDayZero << oldEnd << kDayZero << QDate(2025, 9, 30) << 7.5;
    // Each date is checked for 0 by itself, so the start still moves to 2025 while the missing end
    // stays 0.
    QTest::newRow("special dates without an end")
        << 3 << y2025 << oldStart << kDayZero << QDate(2025, 4, 1) << kDayZero << 7.5;
    QTest::newRow("week code 4121")
        << 4121 << y2025 << oldStart << oldEnd << QDate(2025, 10, 5) << QDate(2025, 4, 6) << 7.5;
    // Gives the same days as the European rule, but a week code leaves the summer offset as it
    // was.
    QTest::newRow("week code 1545") << 1545 << QDate(2027, 7, 7) << oldStart << oldEnd
                                    << QDate(2027, 3, 28) << QDate(2027, 10, 31) << 7.5;
    // weekRuleDates knows both halves, 05 and 45, yet a refresh leaves the slot alone. Together
    // with the rows for 1000 and 1101 this fixes that codes up to 1000 are not refreshed here,
    // though ruleDatesForYear does work out 105.
    QTest::newRow("February code 545 stays")
        << 545 << y2025 << oldStart << oldEnd << oldStart << oldEnd << 7.5;
    QTest::newRow("February code 1000 stays")
        << 1000 << y2025 << oldStart << oldEnd << oldStart << oldEnd << 7.5;
    // The smallest code tested that does refresh: 11 is the first Sunday of March, 01 the first of
    // February.
    QTest::newRow("code 1101") << 1101 << y2025 << oldStart << oldEnd << QDate(2025, 3, 2)
                               << QDate(2025, 2, 2) << 7.5;
}

void TestRuleDates::refreshSlots() {
    QFETCH(int, rule);
    QFETCH(QDate, nowDate);
    QFETCH(QDate, oldStart);
    QFETCH(QDate, oldEnd);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(double, summerOffset);

    SlotTable table;
    // The slot under test sits in a separate clock's slot to show that all twenty are refreshed.
    LocationSlot& s = table.slot[17];
    s = {"Somewhere", 5, 7.5, fromQDate(oldStart), fromQDate(oldEnd), 0, std::int16_t(rule)};
    // Its summer offset starts equal to standard, so the 2.0 checked below can only come from the
    // refresh.
    table.slot[3] = {"Europe", 1, 1, 0, 0, 0, kDstEuropean};
    RuleDates d;
    // The time is 18:00, so a result that carried over the current time of day would show in the
    // floor check below.
    refreshSlotRuleDates(table, d, fromQDate(nowDate) + 0.75);

    QCOMPARE(toQDate(s.dstStart), start);
    QCOMPARE(toQDate(s.dstEnd), end);
    QCOMPARE(s.dstStart, std::floor(s.dstStart));
    QCOMPARE(s.summerOffset, summerOffset);
    QCOMPARE(s.standardOffset, 5.0);
    QCOMPARE(toQDate(table.slot[3].dstStart), nthSunday(nowDate.year(), 3, 5));
    QCOMPARE(table.slot[3].summerOffset, 2.0);
    // The pass leaves the offsets in effect to updateOffsets.
    QCOMPARE(s.currentOffset, 0.0);
}

// Builds a main without an application object, which is enough as nothing here needs an event
// loop.
QTEST_APPLESS_MAIN(TestRuleDates)
#include "test_rule_dates.moc"
