/*
 * Checks how formatSerial turns a serial date and a pattern into text, with its own English names
 * and with names handed in. Rows of date, pattern and expected text feed two small test functions,
 * each of which makes one call and one comparison. A separate loop goes through the weekdays and
 * months in calendar order. The tests share no state, so rows can be added or moved freely.
 */
#include "core/date_pattern.h"

#include <QTest>

using namespace orvant;

class TestDatePattern : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void everyWeekdayAndMonth();
    void givenNames_data();
    void givenNames();
};

// The date column is a double, the type behind SerialDate; a row of another type would stop the
// test at run time.
void TestDatePattern::format_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // Sunday 7 January 1996.
    const SerialDate morning = makeDateTime(1996, 1, 7, 9, 5, 32);
    // Same day as the morning value, so only the time differs between the two.
    const SerialDate evening = makeDateTime(1996, 1, 7, 21, 5, 0);
    QTest::newRow("dd mmm") << morning << "dd mmm"
                            << "07 Jan";
    QTest::newRow("d mmm") << morning << "d mmm"
                           << "7 Jan";
    QTest::newRow("ddd and blanks") << morning << "ddd  "
                                    << "Sun  ";
    QTest::newRow("h:mm:ss a/p") << morning << "h:mm:ss a/p"
                                 << "9:05:32 a";
    // An "a/p" in the pattern switches the hour to the 12-hour clock: 21:05 gives "09:05 p" here
    // and "21:05" without it.
    QTest::newRow("hh:mm a/p in the evening") << evening << "hh:mm a/p"
                                              << "09:05 p";
    QTest::newRow("24 hours") << evening << "hh:mm:ss"
                              << "21:05:00";
    QTest::newRow("h, 24 hours") << evening << "h:mm"
                                 << "21:05";
    QTest::newRow("yy") << morning << "d mmm yy"
                        << "7 Jan 96";
    // The year is its last two digits, padded with a zero: 2005 gives "05".
    QTest::newRow("yy of 2005") << makeDate(2005, 3, 1) << "yy"
                                << "05";
    QTest::newRow("yy of 2000") << makeDate(2000, 3, 1) << "yy"
                                << "00";

    // The times below are fractions of a day added to this date: 0.5 / 24 is 00:30, and 719 / 1440
    // is minute 719, or 11:59.
    const SerialDate day = makeDate(2025, 11, 3);
    // On the 12-hour clock hour 0 is written as 12; the 24-hour rows below keep it as 0 or 00.
    QTest::newRow("00:30 12-hour") << day + 0.5 / 24 << "h:mm a/p"
                                   << "12:30 a";
    QTest::newRow("00:30 12-hour hh") << day + 0.5 / 24 << "hh:mm a/p"
                                      << "12:30 a";
    QTest::newRow("00:30 24-hour") << day + 0.5 / 24 << "h:mm"
                                   << "0:30";
    QTest::newRow("00:30 24-hour hh") << day + 0.5 / 24 << "hh:mm"
                                      << "00:30";
    QTest::newRow("01:15 12-hour hh") << day + 1.25 / 24 << "hh:mm a/p"
                                      << "01:15 a";
    QTest::newRow("11:59 12-hour") << day + 719.0 / 1440 << "h:mm a/p"
                                   << "11:59 a";
    // Noon is the other edge: it stays 12 and already counts as "p", while 13:00 becomes 1.
    QTest::newRow("noon") << day + 0.5 << "h:mm a/p"
                          << "12:00 p";
    QTest::newRow("13:00 12-hour") << day + 13.0 / 24 << "h:mm a/p"
                                   << "1:00 p";
    QTest::newRow("23:59 12-hour hh") << day + 1439.0 / 1440 << "hh:mm a/p"
                                      << "11:59 p";
    // The hour's form depends on the whole pattern, so an "a/p" counts wherever it stands.
    QTest::newRow("a/p ahead of the time") << day + 13.0 / 24 << "a/p h"
                                           << "p 1";

    // "mm" means minutes only right after an hour token and a colon.
    QTest::newRow("mm alone is the month") << morning << "mm"
                                           << "01";
    QTest::newRow("date with mm") << day << "dd/mm/yy"
                                  << "03/11/25";
    // A blank in place of the colon makes "mm" the month: 09:05 in January gives "09 01".
    QTest::newRow("mm without colon") << morning << "hh mm"
                                      << "09 01";
    QTest::newRow("mm after seconds") << morning << "ss:mm"
                                      << "32:01";
    // The minute reading ends with its token, so the second "mm" is the month again.
    QTest::newRow("time then date") << morning << "h:mm dd/mm"
                                    << "9:05 07/01";
    // Three letters are the month's name even after an hour and a colon.
    QTest::newRow("hh:mmm") << morning << "hh:mmm"
                            << "09:Jan";

    // Longest token first; anything else is literal.
    QTest::newRow("dddd") << morning << "dddd"
                          << "Sun7";
    // The first three letters make "Jan" and the one left over is literal, unlike the fourth d
    // above, which is a token for the day.
    QTest::newRow("mmmm") << morning << "mmmm"
                          << "Janm";
    QTest::newRow("single letters") << morning << "m y s"
                                    << "m y s";
    // Without the full "a/p" the letter is plain text and the hour stays on the 24-hour clock.
    QTest::newRow("lone a is literal") << evening << "h a"
                                       << "21 a";
    QTest::newRow("a/ without p") << evening << "h a/"
                                  << "21 a/";
    // A full stop does not make minutes of "mm" either, so the month 01 appears.
    QTest::newRow("punctuation") << morning << "[h.mm] -"
                                 << "[9.01] -";
    QTest::newRow("empty") << morning << ""
                           << "";

    // Rounded to the nearest second before anything is shown.
    QTest::newRow("rounds up the seconds")
        << makeDateTime(1996, 1, 7, 9, 5, 59) + 0.6 / 86400 << "hh:mm:ss"
        << "09:06:00";
    // Rounding must come before the date is split: 23:59:59.7 on 31 December 1999 carries into the
    // day, month, year and weekday at once.
    QTest::newRow("rounds into the next day")
        << makeDateTime(1999, 12, 31, 23, 59, 59) + 0.7 / 86400 << "ddd d mmm yy hh:mm:ss"
        << "Sat 1 Jan 00 00:00:00";
    QTest::newRow("rounds down") << makeDateTime(1996, 1, 7, 9, 5, 59) + 0.4 / 86400 << "ss"
                                 << "59";
}

void TestDatePattern::format() {
    QFETCH(double, date);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formatSerial(date, pattern.toStdString())), expected);
}

void TestDatePattern::everyWeekdayAndMonth() {
    // 1 January 2023 is a Sunday.
    const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Fourteen days cover each weekday twice, so the step from Saturday back to Sunday is checked
    // too.
    for (int i = 0; i < 14; ++i) {
        QCOMPARE(QString::fromStdString(formatSerial(makeDate(2023, 1, 1 + i), "ddd")),
                 QString(weekdays[i % 7]));
    }
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        // The name and number of one month are compared together, as in "Mar 03"; the blank before
        // "mm" keeps it the month.
        QCOMPARE(QString::fromStdString(formatSerial(makeDate(2023, m, 15), "mmm mm")),
                 QString::asprintf("%s %02d", months[m - 1], m));
    }
}

namespace {

// German names, as a translation gives them: some differ from the English ones, some do not.
DateNames germanNames() {
    // Order matters: weekdays start with Sunday and months with January. "Mär" has a letter of two
    // bytes in UTF-8, which shows that a name is copied whole and not cut at three bytes.
    DateNames names;
    names.weekdays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    names.months = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return names;
}

} // namespace

// Each weekday appears in at least one row, as do the months whose German names differ from the
// English.
void TestDatePattern::givenNames_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // 1 January 2023 is a Sunday.
    QTest::newRow("Sunday in January") << makeDate(2023, 1, 1) << "ddd dd mmm yy"
                                       << "So 01 Jan 23";
    QTest::newRow("Monday") << makeDate(2023, 1, 2) << "ddd"
                            << "Mo";
    QTest::newRow("Tuesday in March") << makeDate(2027, 3, 16) << "ddd  d mmm yy"
                                      << "Di  16 Mär 27";
    QTest::newRow("Wednesday in May") << makeDate(2023, 5, 3) << "ddd d mmm"
                                      << "Mi 3 Mai";
    QTest::newRow("Thursday in October") << makeDate(2023, 10, 5) << "ddd mmm"
                                         << "Do Okt";
    QTest::newRow("Friday in December") << makeDate(2023, 12, 1) << "ddd mmm"
                                        << "Fr Dez";
    QTest::newRow("Saturday in June") << makeDate(2023, 6, 3) << "ddd mmm"
                                      << "Sa Jun";
    // Only the names change: the first "mm" is still the month, 03, and the one after "hh:" the
    // minutes, 05.
    QTest::newRow("numbers stay numbers")
        << makeDateTime(2023, 3, 7, 14, 5, 9) << "dd.mm.yy hh:mm:ss mmm"
        << "07.03.23 14:05:09 Mär";
}

// Differs from format() only in the third argument; leaving it out there gives the English names.
void TestDatePattern::givenNames() {
    QFETCH(double, date);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formatSerial(date, pattern.toStdString(), germanNames())),
             expected);
}

// No application object is created, since formatting text needs none.
QTEST_APPLESS_MAIN(TestDatePattern)
#include "test_date_pattern.moc"
