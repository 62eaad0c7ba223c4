#include "core/date_pattern.h"
#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "support/c_zone_reference.h"

#include <QTest>
#include <vector>

using namespace orvant;
using namespace std::chrono;

namespace {

SerialDate serialAt(std::time_t t) {
    const sys_seconds moment{seconds{t}};
    const sys_days day = floor<days>(moment);
    return serialFromDays(day) + double((moment - day).count()) / 86400.0;
}

std::time_t startOfYear(int y) {
    return std::time_t(sys_seconds{sys_days{year{y} / January / 1}}.time_since_epoch().count());
}

} // namespace

// The engine's time of a hand-made city with a zone's rule against the zone database, hour by
// hour and to the second around every change, over years in which the city's present law holds.
class TestTzCrosscheck : public QObject {
    Q_OBJECT

private slots:
    void cityTime_data();
    void cityTime();
    void zoneIsPutBack();
};

void TestTzCrosscheck::cityTime_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("standardOffset");
    QTest::addColumn<double>("summerOffset"); // set by the rule for rules 1, 2 and 4
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");

    // Berlin from 1981 checks the September end before 1996; London from 1990 the fourth
    // Sunday of October before 1996; New York from 1987 both US laws.
    QTest::newRow("Berlin") << "Europe/Berlin" << 1 << 1.0 << 0.0 << 1981 << 2030;
    QTest::newRow("London") << "Europe/London" << 4 << 0.0 << 0.0 << 1990 << 2030;
    QTest::newRow("New York") << "America/New_York" << 2 << -5.0 << 0.0 << 1987 << 2030;
    QTest::newRow("Sydney") << "Australia/Sydney" << weekRuleCode(4, 1, 2, 1) << 10.0 << 11.0
                            << 2008 << 2030;
    QTest::newRow("Auckland") << "Pacific/Auckland" << weekRuleCode(3, 5, 2, 1) << 12.0 << 13.0
                              << 2008 << 2030;
    QTest::newRow("Tokyo") << "Asia/Tokyo" << 0 << 9.0 << 9.0 << 1990 << 2030;
    QTest::newRow("Kolkata") << "Asia/Kolkata" << 0 << 5.5 << 5.5 << 1990 << 2030;
    QTest::newRow("Kathmandu") << "Asia/Kathmandu" << 0 << 5.75 << 5.75 << 1990 << 2030;
}

void TestTzCrosscheck::cityTime() {
    QFETCH(QString, zone);
    QFETCH(int, rule);
    QFETCH(double, standardOffset);
    QFETCH(double, summerOffset);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);

    // Without the database this check would pass on nothing; the install step brings it.
    if (!zoneDatabaseHas(zone.toStdString())) {
        QFAIL(qPrintable(QString("the time-zone database has no entry %1 under %2: install "
                                 "tzdata (scripts/install-deps.sh)")
                             .arg(zone, QString::fromStdString(zoneDatabaseDir()))));
    }
    const ScopedZone tz(zone.toStdString());

    // The local row is on GMT; the city sits in a separate clock's slot.
    constexpr int kCity = 15;
    SlotTable table;
    table.localSlot = 0;
    table.slot[0] = {"GMT", 0, 0, 0, 0, 0, kDstNone};
    table.slot[kCity] = {zone.toStdString(), standardOffset, summerOffset, 0, 0, 0,
                         std::int16_t(rule)};
    RuleDates dates;

    const std::time_t first = startOfYear(firstYear);
    const std::time_t last = startOfYear(lastYear + 1);
    constexpr std::time_t kStep = 3600;

    // Every hour, and the last second before and the first second of every change the database
    // knows, found to the second between two hours of different offsets.
    std::vector<std::time_t> moments;
    int transitions = 0;
    long previous = tz.localAt(first).tm_gmtoff;
    for (std::time_t t = first; t < last; t += kStep) {
        moments.push_back(t);
        const long offset = tz.localAt(t).tm_gmtoff;
        if (offset == previous) {
            continue;
        }
        ++transitions;
        std::time_t low = t - kStep;
        std::time_t high = t;
        while (high - low > 1) {
            const std::time_t mid = low + (high - low) / 2;
            (tz.localAt(mid).tm_gmtoff == offset ? high : low) = mid;
        }
        moments.push_back(high - 1);
        moments.push_back(high);
        previous = offset;
    }

    int mismatches = 0;
    QStringList report;
    for (const std::time_t t : moments) {
        const SerialDate gmt = serialAt(t);
        refreshSlotRuleDates(table, dates, gmt);
        updateOffsets(table, gmt, {});
        const SerialDate now = systemTimeAt(table, gmt);
        const std::string engine = formatSerial(slotTime(table, kCity, now), "dd/mm/yy hh:mm:ss");
        char expected[32];
        const std::tm local = tz.localAt(t);
        std::strftime(expected, sizeof expected, "%d/%m/%y %H:%M:%S", &local);
        if (engine != expected && ++mismatches <= 5) {
            report << QString("at %1 GMT: engine %2, database %3")
                          .arg(QString::fromStdString(formatSerial(gmt, "dd/mm/yy hh:mm:ss")),
                               QString::fromStdString(engine), QString::fromLatin1(expected));
        }
    }
    if (mismatches > 0) {
        QFAIL(qPrintable(
            QString("%1 of %2 readings differ, first ones:\n").arg(mismatches).arg(moments.size()) +
            report.join('\n')));
    }
    // Two changes a year where there is summer time, none elsewhere.
    const int years = lastYear - firstYear + 1;
    QCOMPARE(transitions, rule == kDstNone ? 0 : 2 * years);
}

void TestTzCrosscheck::zoneIsPutBack() {
    // Whatever the test runs under, the zones above must leave it as it was.
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    {
        const ScopedZone tz("Asia/Tokyo");
        QCOMPARE(std::getenv("TZ"), ":Asia/Tokyo");
    }
    QCOMPARE(std::getenv("TZ") != nullptr, before != nullptr);
    if (before) {
        QCOMPARE(std::string(std::getenv("TZ")), saved);
    }
}

QTEST_APPLESS_MAIN(TestTzCrosscheck)
#include "test_tz_crosscheck.moc"
