// The offset in force at a location around each summer-time change of its zone, to the second,
// against the zone database: beside a local Berlin, New York or Kolkata, and as the local row
// itself.

#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "support/zone_reference.h"

#include <QTest>
#include <QTimeZone>

using namespace orvant;
using namespace orvant::test;

namespace {

// What a zone is to the engine and to its reference: zone is the name the database is asked for,
// while rule and standardOffset, in hours east of GMT, are all the engine gets to work from.
struct Place {
    QByteArray zone;
    std::int16_t rule;
    double standardOffset;
};

const Place kBerlin{"Europe/Berlin", kDstEuropean, 1};
const Place kNewYork{"America/New_York", kDstUs, -5};

// Without summer time the local offset stays at 5.5 hours through every change tested, so only the
// other slot's offset moves.
const Place kKolkata{"Asia/Kolkata", kDstNone, 5.5};

enum class Placement { BesideBerlin, BesideNewYork, BesideKolkata, Local };

// Seconds from the change.
constexpr int kOffsets[] = {-1800, -120, -1, 0, 1, 120, 1800};

constexpr int kLocal = 0;
constexpr int kOther = 15;

// The standard offset fills both offset fields, so a row starts in winter time and a summer hour
// seen later comes from the calls under test.
LocationSlot slotOf(const Place& p) {
    return {p.zone.toStdString(), p.standardOffset, p.standardOffset, 0, 0, 0, p.rule};
}

// Days with the time as their fraction, 25569 being 1 January 1970. Berlin's change at 01:00 GMT
// on 28 March 2027 is 20905 days and an hour later: 46474.0417.
SerialDate serialOf(const QDateTime& utc) {
    return 25569 + utc.toMSecsSinceEpoch() / 86400000.0;
}

} // namespace

class SwitchHoursTest : public QObject {
    Q_OBJECT
private slots:
    void offsetAroundChanges_data();
    void offsetAroundChanges();
};

void SwitchHoursTest::offsetAroundChanges_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("standardOffset");
    QTest::addColumn<int>("placement");

    const Place places[] = {{"Europe/London", kDstUk, 0},
                            {"Europe/Lisbon", kDstEuropean, 0},
                            {"Europe/Helsinki", kDstEuropean, 2},
                            kBerlin,
                            kNewYork,
                            {"America/Chicago", kDstUs, -6},
                            {"America/Los_Angeles", kDstUs, -8}};
    const std::pair<Placement, const char*> placements[] = {
        {Placement::BesideBerlin, "beside Berlin"},
        {Placement::BesideNewYork, "beside New York"},
        {Placement::BesideKolkata, "beside Kolkata"},
        {Placement::Local, "local"}};
    // Seven places in four placements give 28 rows, Berlin beside Berlin and New York beside New
    // York among them, where both slots change at the same moment.
    for (const Place& p : places) {
        for (const auto& [placement, name] : placements) {
            // QFETCH needs the column's exact type, so the rule and the placement travel as int
            // and are cast back in the test.
            QTest::addRow("%s %s", p.zone.constData(), name)
                << p.zone << int(p.rule) << p.standardOffset << int(placement);
        }
    }
}

void SwitchHoursTest::offsetAroundChanges() {
    QFETCH(QByteArray, zone);
    QFETCH(int, rule);
    QFETCH(double, standardOffset);
    QFETCH(int, placement);
    const auto where = static_cast<Placement>(placement);
    const bool local = where == Placement::Local;
    const Place place{zone, static_cast<std::int16_t>(rule), standardOffset};
    const Place& localPlace = local                               ? place
                              : where == Placement::BesideBerlin  ? kBerlin
                              : where == Placement::BesideNewYork ? kNewYork
                                                                  : kKolkata;

    SlotTable table;
    table.localSlot = kLocal;
    table.slot[kLocal] = slotOf(localPlace);
    // As the local row a place stands alone in the table, and its own slot is the one checked.
    if (!local) {
        table.slot[kOther] = slotOf(place);
    }
    const int checked = local ? kLocal : kOther;

    const QTimeZone tz(zone);
    QVERIFY(tz.isValid());
    const auto changes = tz.transitions(QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC),
                                        QDateTime(QDate(2029, 1, 1), QTime(0, 0), Qt::UTC));
    // Two years with two changes each. A database without these changes would otherwise leave the
    // loop empty and the test passing.
    QCOMPARE(changes.size(), 4);

    // Kept, like the table, over all the moments, so the dates have to follow the clock from 2027
    // into 2028.
    RuleDates dates;
    for (const QTimeZone::OffsetData& change : changes) {
        const SerialDate at = serialOf(change.atUtc);
        for (const int seconds : kOffsets) {
            const SerialDate gmt = at + seconds * kSecond;
            // updateOffsets is not handed the dates, so the table must be refreshed for this
            // moment first.
            refreshSlotRuleDates(table, dates, gmt);
            updateOffsets(table, gmt, {});

            const QString when = QStringLiteral("%1 s from %2 (local %3)")
                                     .arg(seconds)
                                     .arg(change.atUtc.toString(Qt::ISODate),
                                          QString::fromStdString(table.slot[kLocal].name));
            // Offsets in whole and half hours are exact as doubles, so they can be compared with
            // ==.
            QVERIFY2(table.slot[checked].currentOffset == zoneOffsetAt(zone, gmt),
                     qPrintable(when + QStringLiteral(": engine %1, database %2")
                                           .arg(table.slot[checked].currentOffset)
                                           .arg(zoneOffsetAt(zone, gmt))));
            if (!local) {
                // The other slot's time is read against the local one, which must hold too.
                QVERIFY2(
                    table.localOffset == zoneOffsetAt(localPlace.zone, gmt),
                    qPrintable(when + QStringLiteral(": local offset %1").arg(table.localOffset)));
            }
        }
    }
}

QTEST_MAIN(SwitchHoursTest)
#include "test_switch_hours.moc"
