// The offset in effect at a location just before and just after each summer-time change of its
// zone, against the zone database: as another slot beside a local Berlin or New York whose
// clock jumps as a Linux clock does, and as the local slot itself on a clock that jumps, on one
// that keeps its offset until somebody sets it, and on one set right at the change.

#include "core/dst_change.h"
#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "support/fake_platform.h"
#include "zone_reference.h"

#include <QTest>
#include <QTimeZone>

using namespace orvant;
using namespace orvant::test;

namespace {

struct Place {
    QByteArray zone;
    std::int16_t rule;
    double standardOffset;
};

const Place kBerlin{"Europe/Berlin", kDstEuropean, 1};
const Place kNewYork{"America/New_York", kDstUs, -5};

enum class Placement { BesideBerlin, BesideNewYork, LocalJumping, LocalFixed, LocalSet };

// Seconds from the change. None falls within the ten seconds by which a start is taken early.
constexpr int kOffsets[] = {-1800, -120, -15, 1, 5, 120, 1800};

constexpr int kLocal = 0;
constexpr int kOther = 15;

LocationSlot slotOf(const Place& p) {
    return {p.zone.toStdString(), p.standardOffset, p.standardOffset, 0, 0, 0, p.rule};
}

SerialDate serialOf(const QDateTime& utc) {
    return 25569 + utc.toMSecsSinceEpoch() / 86400000.0;
}

bool summerAt(const QByteArray& zone, SerialDate gmt) {
    return QTimeZone(zone).isDaylightTime(
        QDateTime::fromMSecsSinceEpoch(std::llround((gmt - 25569) * 86400000.0), Qt::UTC));
}

} // namespace

class SwitchHoursTest : public QObject {
    Q_OBJECT
private slots:
    void offsetAroundChanges_data();
    void offsetAroundChanges();
    void computerTookTheStep_data();
    void computerTookTheStep();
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
        {Placement::LocalJumping, "local, clock jumps"},
        {Placement::LocalFixed, "local, clock kept"},
        {Placement::LocalSet, "local, clock set at the change"}};
    for (const Place& p : places) {
        for (const auto& [placement, name] : placements) {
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
    const bool local = where != Placement::BesideBerlin && where != Placement::BesideNewYork;
    const Place place{zone, static_cast<std::int16_t>(rule), standardOffset};
    const Place& localPlace = local ? place : where == Placement::BesideBerlin ? kBerlin : kNewYork;

    SlotTable table;
    table.localSlot = kLocal;
    table.slot[kLocal] = slotOf(localPlace);
    if (!local) {
        table.slot[kOther] = slotOf(place);
    }
    const int checked = local ? kLocal : kOther;

    const QTimeZone tz(zone);
    QVERIFY(tz.isValid());
    const auto changes = tz.transitions(QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC),
                                        QDateTime(QDate(2029, 1, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(changes.size(), 4);

    FakePlatform clock;
    RuleDates dates;
    for (const QTimeZone::OffsetData& change : changes) {
        const SerialDate at = serialOf(change.atUtc);
        for (const int seconds : kOffsets) {
            const SerialDate gmt = at + seconds * kSecond;
            // The state the watch acknowledged: what held before any change of the last
            // half hour.
            std::int16_t localDstNow = summerAt(localPlace.zone, gmt - 45 * 60 * kSecond) ? 1 : 0;
            if (where == Placement::LocalFixed) {
                // Nobody has set the clock yet: it keeps the offset of before the change.
                clock.setFixedOffset(zoneOffsetAt(zone, at - kHour));
            } else if (where == Placement::LocalSet) {
                // Set by hand or by Autochange right at the change, which was acknowledged;
                // after an end the clock shows the repeated hour a second time.
                clock.setFixedOffset(zoneOffsetAt(zone, gmt));
                localDstNow = summerAt(zone, gmt) ? 1 : 0;
            } else {
                clock.followZone(localPlace.zone);
            }
            clock.setGmt(gmt);
            refreshSlotRuleDates(table, dates, clock.now());
            updateOffsets(table, clock, localDstNow);

            const QString when = QStringLiteral("%1 s from %2 (local %3)")
                                     .arg(seconds)
                                     .arg(change.atUtc.toString(Qt::ISODate),
                                          QString::fromStdString(table.slot[kLocal].name));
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

void SwitchHoursTest::computerTookTheStep_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("standardOffset");
    QTest::addColumn<int>("minutes"); // after the change
    const Place places[] = {{"Europe/London", kDstUk, 0},
                            {"Europe/Helsinki", kDstEuropean, 2},
                            kBerlin,
                            kNewYork,
                            {"America/Los_Angeles", kDstUs, -8}};
    for (const Place& p : places) {
        for (const int minutes : {5, 90}) {
            QTest::addRow("%s, %d min after", p.zone.constData(), minutes)
                << p.zone << int(p.rule) << p.standardOffset << minutes;
        }
    }
}

void SwitchHoursTest::computerTookTheStep() {
    // The notice says the computer's zone moved the clock when a Linux clock jumped at the
    // change, and not when the clock kept its offset.
    QFETCH(QByteArray, zone);
    QFETCH(int, rule);
    QFETCH(double, standardOffset);
    QFETCH(int, minutes);
    const QTimeZone tz(zone);
    const auto changes = tz.transitions(QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC),
                                        QDateTime(QDate(2028, 1, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(changes.size(), 2);
    for (const QTimeZone::OffsetData& change : changes) {
        const SerialDate at = serialOf(change.atUtc);
        const SerialDate gmt = at + minutes * 60 * kSecond;
        for (const bool jumps : {true, false}) {
            SlotTable table;
            table.slot[kLocal] = slotOf({zone, static_cast<std::int16_t>(rule), standardOffset});
            FakePlatform clock;
            if (jumps) {
                clock.followZone(zone);
            } else {
                clock.setFixedOffset(zoneOffsetAt(zone, at - kHour));
            }
            clock.setGmt(gmt);
            RuleDates dates;
            refreshSlotRuleDates(table, dates, clock.now());
            updateOffsets(table, clock, summerAt(zone, at - kHour) ? 1 : 0);
            const std::optional<std::int16_t> due = localDstDueOf(table.slot[kLocal]);
            QVERIFY(due);
            QCOMPARE(*due, std::int16_t(summerAt(zone, gmt) ? 1 : 0));
            QVERIFY2(computerTookStep(clock, table.slot[kLocal], *due) == jumps,
                     qPrintable(change.atUtc.toString(Qt::ISODate) +
                                (jumps ? " clock jumped" : " clock kept")));
        }
    }
}

QTEST_MAIN(SwitchHoursTest)
#include "test_switch_hours.moc"
