/*
 * Checks the conversions between serial day numbers and calendar dates against two other
 * calendars, Qt's QDate and the one in std::chrono. A serial counts days in its whole part and the
 * time of day in its fraction. Fixed anchor days come first in importance, as they tie the count
 * to real dates; a loop over two centuries then checks that splitting and rebuilding agree. The
 * remaining tests cover rounding to seconds, out-of-range months and days, and doubles that are no
 * sensible date.
 */
#include "core/serial_date.h"

#include <QDate>
#include <QTest>
#include <cmath>

using namespace orvant;
using namespace std::chrono;

namespace {

// Day zero of the serial count, as an independent calendar sees it.
const QDate kDayZero(1899, 12, 30);

// Zero-padded in ISO order, so the text can be compared with literals and with QDate's own ISO
// form.
QString civilText(const CivilDateTime& t) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                             t.minute, t.second);
}

} // namespace

class TestSerialDate : public QObject {
    Q_OBJECT

private slots:
    void anyDoubleGivesARealDay_data();
    void anyDoubleGivesARealDay();
    void anchors_data();
    void anchors();
    void everyDayRoundTrips();
    void roundsToNearestSecond_data();
    void roundsToNearestSecond();
    void makeDateRollsOver_data();
    void makeDateRollsOver();
};

void TestSerialDate::anchors_data() {
    QTest::addColumn<int>("serial");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekday"); // 1 = Sunday

    QTest::newRow("day zero") << 0 << QDate(1899, 12, 30) << 7;
    QTest::newRow("1") << 1 << QDate(1899, 12, 31) << 1;
    // 1 January 1900 is serial 2, not 1, because the count starts two days earlier.
    QTest::newRow("2") << 2 << QDate(1900, 1, 1) << 2;
    QTest::newRow("unix epoch") << 25569 << QDate(1970, 1, 1) << 5;
    QTest::newRow("35071") << 35071 << QDate(1996, 1, 7) << 1;
    QTest::newRow("leap day 2000") << 36585 << QDate(2000, 2, 29) << 3;
}

void TestSerialDate::anchors() {
    QFETCH(int, serial);
    QFETCH(QDate, date);
    QFETCH(int, weekday);

    const sys_days day = sys_days{year{date.year()} / date.month() / date.day()};
    QCOMPARE(serialFromDays(day), double(serial));
    QVERIFY(daysFromSerial(serial) == day);
    // A day lasts until the next whole number: 0.999 must be cut off, not rounded up.
    QVERIFY(daysFromSerial(serial + 0.999) == day);
    QCOMPARE(makeDate(date.year(), date.month(), date.day()), double(serial));
    QCOMPARE(weekdayOf(serial), weekday);
    // Checks the expected column itself. c_encoding counts Sunday as 0, so adding 1 gives the
    // numbering used here, with Saturday as 7.
    QCOMPARE(int(std::chrono::weekday{day}.c_encoding()) + 1, weekday);
    QCOMPARE(yearOf(serial + 0.5), date.year());
}

// Runs from serial 2 to 31 December 2100 and so passes 1900 and 2100, which are divisible by four
// but are not leap years.
void TestSerialDate::everyDayRoundTrips() {
    const int first = int(kDayZero.daysTo(QDate(1900, 1, 1)));
    const int last = int(kDayZero.daysTo(QDate(2100, 12, 31)));
    for (int serial = first; serial <= last; ++serial) {
        const QDate expected = kDayZero.addDays(serial);
        // A time of day that is not a whole number of seconds in binary.
        const SerialDate noon = serial + 0.5 + 7 * kSecond;
        const CivilDateTime t = splitSerial(noon);
        const CivilDateTime want{expected.year(), expected.month(), expected.day(), 12, 0, 7};
        if (!(t == want)) {
            QFAIL(qPrintable(QString("serial %1 splits to %2, expected %3")
                                 .arg(serial)
                                 .arg(civilText(t), civilText(want))));
        }
        // QDate numbers Monday 1 to Sunday 7; taking it modulo 7 and adding 1 turns Sunday into 1
        // and Saturday into 7.
        if (makeDate(t.year, t.month, t.day) != serial ||
            weekdayOf(noon) != expected.dayOfWeek() % 7 + 1 || yearOf(noon) != expected.year() ||
            serialFromDays(daysFromSerial(noon)) != serial) {
            QFAIL(qPrintable(QString("serial %1 (%2) does not round-trip")
                                 .arg(serial)
                                 .arg(expected.toString(Qt::ISODate))));
        }
    }
}

void TestSerialDate::roundsToNearestSecond_data() {
    QTest::addColumn<double>("serial");
    QTest::addColumn<QString>("expected");

    const SerialDate day = makeDate(1996, 1, 7);
    const SerialDate at = makeDateTime(1996, 1, 7, 9, 5, 32);
    QTest::newRow("exact") << at << "1996-01-07 09:05:32";
    QTest::newRow("0.4 s later") << at + 0.4 * kSecond << "1996-01-07 09:05:32";
    QTest::newRow("0.6 s later") << at + 0.6 * kSecond << "1996-01-07 09:05:33";
    QTest::newRow("0.4 s earlier") << at - 0.4 * kSecond << "1996-01-07 09:05:32";
    // 32 + 27.7 is 59.7 seconds, which rounds to 60 and must show as the next minute, never as
    // second 60.
    QTest::newRow("carries into the minute") << at + 27.7 * kSecond << "1996-01-07 09:06:00";
    QTest::newRow("carries into the next year")
        << makeDate(1999, 12, 31) + 86399.6 * kSecond << "2000-01-01 00:00:00";
    // About 0.09 milliseconds before midnight. The whole part is still the day before, so rounding
    // has to move the date as well as the time.
    QTest::newRow("a hair below midnight") << day - 1e-9 << "1996-01-07 00:00:00";
    QTest::newRow("last second of the day") << day + 86399 * kSecond << "1996-01-07 23:59:59";
    QTest::newRow("ten seconds") << day + 0.00011574074074074075 << "1996-01-07 00:00:10";
}

void TestSerialDate::roundsToNearestSecond() {
    QFETCH(double, serial);
    QFETCH(QString, expected);
    QCOMPARE(civilText(splitSerial(serial)), expected);
}

void TestSerialDate::makeDateRollsOver_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("31 April") << 2025 << 4 << 31 << QDate(2025, 5, 1);
    QTest::newRow("29 Feb, common year") << 2025 << 2 << 29 << QDate(2025, 3, 1);
    QTest::newRow("29 Feb, leap year") << 2024 << 2 << 29 << QDate(2024, 2, 29);
    QTest::newRow("29 Feb 1900") << 1900 << 2 << 29 << QDate(1900, 3, 1);
    QTest::newRow("32 December") << 2025 << 12 << 32 << QDate(2026, 1, 1);
    QTest::newRow("month 13") << 2025 << 13 << 1 << QDate(2026, 1, 1);
    // Month 14 of 2025 is February 2026, and day 31 lies three days past its 28th, which gives 3
    // March.
    QTest::newRow("month 14, day 31") << 2025 << 14 << 31 << QDate(2026, 3, 3);
    QTest::newRow("month 25") << 2025 << 25 << 10 << QDate(2027, 1, 10);
    // 2023 takes 365 of the 400 days, and the 35 left reach 4 February 2024.
    QTest::newRow("day 400") << 2023 << 1 << 400 << QDate(2024, 2, 4);
}

void TestSerialDate::makeDateRollsOver() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(QDate, expected);
    QCOMPARE(makeDate(y, m, d), double(kDayZero.daysTo(expected)));
    // The same rollover must hold when a time of day is added.
    QCOMPARE(civilText(splitSerial(makeDateTime(y, m, d, 18, 30, 5))),
             expected.toString(Qt::ISODate) + " 18:30:05");
}

// Years are held between 1 and 9999, and NaN falls in 1899, the year of day zero.
void TestSerialDate::anyDoubleGivesARealDay_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<int>("year");
    QTest::newRow("NaN") << std::nan("") << 1899;
    QTest::newRow("infinity") << HUGE_VAL << 9999;
    QTest::newRow("minus infinity") << -HUGE_VAL << 1;
    QTest::newRow("1e300") << 1e300 << 9999;
    QTest::newRow("-1e300") << -1e300 << 1;
    QTest::newRow("the year 99999") << 36000000.0 << 9999;
    // Less than 9 milliseconds before the year 10000: rounding to the nearest second must not
    // carry past the last year allowed.
    QTest::newRow("31 December 9999, late") << 2958465.9999999 << 9999;
}

void TestSerialDate::anyDoubleGivesARealDay() {
    QFETCH(double, date);
    QFETCH(int, year);
    QCOMPARE(yearOf(date), year);
    const CivilDateTime t = splitSerial(date);
    QCOMPARE(t.year, year);
    // The rows fix only the year, so month, day and hour are just checked for range.
    QVERIFY(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour < 24);
    QVERIFY(weekdayOf(date) >= 1 && weekdayOf(date) <= 7);
}

QTEST_APPLESS_MAIN(TestSerialDate)
#include "test_serial_date.moc"
