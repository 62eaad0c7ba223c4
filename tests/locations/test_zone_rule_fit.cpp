// The rule fitted to a zone's law, on laws made by hand: exact only at the very seconds of every
// change over all the years, the nearest rule where none is, and the computer's zone as its
// settings name it.

#include "core/computer_zone.h"
#include "core/rule_dates.h"
#include "locations/zone_rule_fit.h"
#include "locations/zone_world.h"
#include "support/c_zone_reference.h"

#include <QTest>

using namespace orvant;

namespace {

constexpr int kYear = 2027;

std::int64_t at(int year, int month, int day, int hour, int minute = 0) {
    using namespace std::chrono;
    const sys_days d{std::chrono::year{year} / month / day};
    return std::int64_t{d.time_since_epoch().count()} * 86400 + hour * 3600 + minute * 60;
}

// A northern law from `on` to `off` in each of the two years (GMT moments by year), offsets in
// hours.
ZoneLaw northernLaw(double standard, double summer, std::array<std::int64_t, 4> changes) {
    const int s = int(standard * 3600);
    const int u = int(summer * 3600);
    return {startOfYearGmt(kYear),
            startOfYearGmt(kYear + 2),
            s,
            {{changes[0], s, u}, {changes[1], u, s}, {changes[2], s, u}, {changes[3], u, s}}};
}

// The day of the month of a Sunday of `month`.
using SundayOf = int (*)(int year, int month);

int firstSunday(int year, int month) {
    using namespace std::chrono;
    const weekday first{sys_days{std::chrono::year{year} / month / 1}};
    return 1 + int((Sunday - first).count());
}

// The Sunday on or after the 2nd, as Chile has it.
int sundayFromTheSecond(int year, int month) {
    const int first = firstSunday(year, month);
    return first == 1 ? 8 : first;
}

// A southern law over `years` years from `first`: summer time from a Sunday of September at
// 02:00 standard time to a Sunday of April at 03:00 summer time, the hours of the week rules.
ZoneLaw southernLaw(SundayOf sunday, int first = kYear, int years = 10) {
    constexpr int s = -4 * 3600;
    constexpr int u = -3 * 3600;
    ZoneLaw law{at(first, 1, 1, 0), at(first + years, 1, 1, 0), u, {}};
    for (int y = first; y < first + years; ++y) {
        law.transitions.push_back({at(y, 4, sunday(y, 4), 3) - u, u, s});
        law.transitions.push_back({at(y, 9, sunday(y, 9), 2) - s, s, u});
    }
    return law;
}

} // namespace

class ZoneRuleFitTest : public QObject {
    Q_OBJECT
private slots:
    void fits_data();
    void fits();
    void fitsTheYearsAhead();
    void computerZone_data();
    void computerZone();
};

void ZoneRuleFitTest::fits_data() {
    QTest::addColumn<ZoneLaw>("law");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("standard");
    QTest::addColumn<double>("summer");
    QTest::addColumn<bool>("exact");

    // Last Sundays of March and October 2027 (28th, 31st) and 2028 (26th, 29th).
    QTest::newRow("European, 01:00 GMT at +1")
        << northernLaw(
               1, 2,
               {at(2027, 3, 28, 1), at(2027, 10, 31, 1), at(2028, 3, 26, 1), at(2028, 10, 29, 1)})
        << 1 << 1.0 << 2.0 << true;
    // The European rule changes at 01:00 GMT, two hours before a zone at -1 changing at 02:00
    // of its standard and 03:00 of its summer time (03:00 GMT): the week rule of the same
    // Sundays has these hours, though the European rule comes first.
    QTest::newRow("European days, two hours apart")
        << northernLaw(
               -1, 0,
               {at(2027, 3, 28, 3), at(2027, 10, 31, 3), at(2028, 3, 26, 3), at(2028, 10, 29, 3)})
        << weekRuleCode(1, 5, 4, 5) << -1.0 << 0.0 << true;
    // Midnight of the same Sundays at +2 (22:00 and 21:00 GMT the day before): two and three
    // hours from the week rule, nearer than the European rule's three and four.
    QTest::newRow("European days at midnight")
        << northernLaw(2, 3,
                       {at(2027, 3, 27, 22), at(2027, 10, 30, 21), at(2028, 3, 25, 22),
                        at(2028, 10, 28, 21)})
        << weekRuleCode(1, 5, 4, 5) << 2.0 << 3.0 << false;
    // A change a second after the rule's: not the same.
    QTest::newRow("a second late") << northernLaw(1, 2,
                                                  {at(2027, 3, 28, 1) + 1, at(2027, 10, 31, 1),
                                                   at(2028, 3, 26, 1), at(2028, 10, 29, 1)})
                                   << 1 << 1.0 << 2.0 << false;
    // At -4 the zone's 02:00 standard time is 06:00 GMT, five hours after the European rule's
    // change: the week rule of the same Sundays, which changes at 02:00, has it.
    QTest::newRow("European days, five hours apart")
        << northernLaw(
               -4, -3,
               {at(2027, 3, 28, 6), at(2027, 10, 31, 6), at(2028, 3, 26, 6), at(2028, 10, 29, 6)})
        << weekRuleCode(1, 5, 4, 5) << -4.0 << -3.0 << true;
    QTest::newRow("half an hour: a week rule, no standard one")
        << northernLaw(1, 1.5,
                       {at(2027, 3, 28, 1), at(2027, 10, 31, 1, 30), at(2028, 3, 26, 1),
                        at(2028, 10, 29, 1, 30)})
        << weekRuleCode(1, 5, 4, 5) << 1.0 << 1.5 << true;
    // Fridays before the last Sundays: the European days are the nearest.
    QTest::newRow("Fridays") << northernLaw(2, 3,
                                            {at(2027, 3, 26, 0), at(2027, 10, 31, 0),
                                             at(2028, 3, 24, 0), at(2028, 10, 29, 0)})
                             << 1 << 2.0 << 3.0 << false;
    // Second Sunday of March to first Sunday of November 2027 (14th, 7th) and 2028 (12th, 5th).
    QTest::newRow("US") << northernLaw(-5, -4,
                                       {at(2027, 3, 14, 7), at(2027, 11, 7, 6), at(2028, 3, 12, 7),
                                        at(2028, 11, 5, 6)})
                        << 2 << -5.0 << -4.0 << true;
    // First Sundays of September and April over ten years: the week rule has every change.
    QTest::newRow("southern, ten years")
        << southernLaw(firstSunday) << weekRuleCode(3, 1, 2, 1) << -4.0 << -3.0 << true;
    // The Sunday on or after the 2nd is the first Sunday until April 2029 begins on a Sunday: a
    // rule right for the first two years is a week wrong then.
    QTest::newRow("a week off in the third year")
        << southernLaw(sundayFromTheSecond) << weekRuleCode(3, 1, 2, 1) << -4.0 << -3.0 << false;
    QTest::newRow("no change") << ZoneLaw{startOfYearGmt(kYear),
                                          startOfYearGmt(kYear + 2),
                                          19800,
                                          {}}
                               << 0 << 5.5 << 5.5 << true;
    // One step for good in April 2027: no rule has it; the offset of most of the time.
    QTest::newRow("a new standard offset") << ZoneLaw{startOfYearGmt(kYear),
                                                      startOfYearGmt(kYear + 2),
                                                      3 * 3600,
                                                      {{at(2027, 4, 1, 0), 3 * 3600, 4 * 3600}}}
                                           << 0 << 4.0 << 4.0 << false;
}

void ZoneRuleFitTest::fits() {
    QFETCH(ZoneLaw, law);
    QFETCH(int, rule);
    QFETCH(double, standard);
    QFETCH(double, summer);
    QFETCH(bool, exact);
    // Alone, and by one fitter kept over all the rows, whose laws cover two years or ten: what
    // it keeps from one law must not answer for another stretch.
    static ZoneRuleFitter shared;
    for (const RuleFit& fit : {fitZoneRule(law, kYear, false), shared.fit(law, kYear, false)}) {
        QCOMPARE(int(fit.dstRule), rule);
        QCOMPARE(fit.standardOffset, standard);
        QCOMPARE(fit.summerOffset, summer);
        QCOMPARE(fit.exact, exact);
    }
}

void ZoneRuleFitTest::fitsTheYearsAhead() {
    // A zone's law as the database would give it for any stretch of whole years.
    const auto sourceOf = [](SundayOf sunday) -> ZoneLawSource {
        return [sunday](const std::string&, std::int64_t from, std::int64_t to) {
            const auto yearAt = [](std::int64_t t) {
                using namespace std::chrono;
                return int(year_month_day{floor<days>(sys_seconds{seconds{t}})}.year());
            };
            return std::optional(southernLaw(sunday, yearAt(from), yearAt(to) - yearAt(from)));
        };
    };
    // Right in 2027 and 2028, a week wrong in 2029.
    const std::optional<RuleFit> chile =
        fitZone("Chile", kYear, sourceOf(sundayFromTheSecond), false);
    QVERIFY(chile);
    QCOMPARE(int(chile->dstRule), weekRuleCode(3, 1, 2, 1));
    QVERIFY(!chile->exact);
    // Right in every year.
    const std::optional<RuleFit> first = fitZone("First", kYear, sourceOf(firstSunday), false);
    QVERIFY(first);
    QVERIFY(first->exact);
}

void ZoneRuleFitTest::computerZone_data() {
    QTest::addColumn<QString>("tz"); // "-": unset
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("timezone");
    QTest::addColumn<QString>("zone");
    const QString dir = QString::fromStdString(zoneDatabaseDir());
    QTest::newRow("TZ with a colon") << ":Europe/Berlin"
                                     << ""
                                     << ""
                                     << "Europe/Berlin";
    QTest::newRow("TZ bare") << "America/New_York"
                             << ""
                             << ""
                             << "America/New_York";
    QTest::newRow("TZ a path") << ":" + dir + "/Asia/Tokyo"
                               << ""
                               << ""
                               << "Asia/Tokyo";
    QTest::newRow("TZ before the link") << "Asia/Tokyo" << dir + "/Europe/Paris"
                                        << ""
                                        << "Asia/Tokyo";
    QTest::newRow("TZ a written-out rule") << "EST5EDT,M3.2.0,M11.1.0"
                                           << ""
                                           << ""
                                           << "";
    QTest::newRow("link") << "-"
                          << "../usr/share/zoneinfo/Europe/Paris"
                          << ""
                          << "Europe/Paris";
    QTest::newRow("posix link") << "-"
                                << "/usr/share/zoneinfo/posix/Asia/Kolkata"
                                << ""
                                << "Asia/Kolkata";
    QTest::newRow("timezone file") << "-"
                                   << ""
                                   << "Europe/Oslo\n"
                                   << "Europe/Oslo";
    QTest::newRow("no zone named") << "-"
                                   << ""
                                   << "Nowhere/At_All\n"
                                   << "";
    QTest::newRow("no escape from the folder") << "../../etc/passwd"
                                               << ""
                                               << ""
                                               << "";
}

void ZoneRuleFitTest::computerZone() {
    QFETCH(QString, tz);
    QFETCH(QString, link);
    QFETCH(QString, timezone);
    QFETCH(QString, zone);
    QVERIFY2(zoneDatabaseHas("Europe/Berlin"), "install tzdata");
    const std::string tzValue = tz.toStdString();
    const std::string found = zoneNameFrom(zoneDatabaseDir(), tz == "-" ? nullptr : tzValue.c_str(),
                                           link.toStdString(), timezone.toStdString());
    QCOMPARE(QString::fromStdString(found), zone);
}

QTEST_APPLESS_MAIN(ZoneRuleFitTest)
#include "test_zone_rule_fit.moc"
