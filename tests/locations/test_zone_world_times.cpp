// Every city of the first-start world held against the zone database as Qt reads it: each city
// in a slot as the location setup puts it there, beside a local row on each of seven zones, on a
// computer set to yet another zone. Every hour of 2026 to 2035, and the second before and the
// second of every change of any of the slots' zones, each slot shows its zone's time to the
// second, the local row too, and GMT is UTC. The offsets are worked out as the tick does: again
// when they stop holding, and after the rule dates on each new day of the local row.

#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "locations/local_zone_cases.h"
#include "locations/location_choice.h"
#include "locations/zone_world.h"
#include "support/c_zone_reference.h"
#include "support/qt_zone_reference.h"
#include "support/shared_laws_fixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <climits>
#include <cmath>
#include <map>

using namespace orvant;
using namespace orvant::test;

namespace {

constexpr int kFirstYear = 2026;
constexpr int kLastYear = 2035;
constexpr std::size_t kCitiesPerTable = kSlotCount - 1; // the local row takes one slot
constexpr int kReportedFaults = 8;

std::int64_t startOfYear(int y) {
    using namespace std::chrono;
    return sys_seconds{sys_days{year{y} / January / 1}}.time_since_epoch().count();
}

const std::int64_t kFrom = startOfYear(kFirstYear);
const std::int64_t kTo = startOfYear(kLastYear + 1);

SerialDate serialAt(std::int64_t t) {
    return 25569.0 + double(t) / 86400.0; // 1 January 1970 is day 25569
}

// The second a time shows, rounded as the program's texts round it.
std::int64_t shownSecond(SerialDate d) {
    return std::llround((d - 25569.0) * 86400.0);
}

QString utcText(std::int64_t t) {
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

struct Fixture {
    std::vector<WorldCity> world;
    std::map<std::string, ReferenceZone> references;
    std::vector<std::int64_t> hours; // every hour of the stretch
    // Every pass asks for the same zones and years again.
    SharedLaws laws;
    long long checked = 0;
    long long wrong = 0;
    long long changesCrossed = 0;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

const ReferenceZone& referenceOf(const std::string& zone) {
    auto& refs = fixture().references;
    auto found = refs.find(zone);
    if (found == refs.end()) {
        found =
            refs.emplace(zone, referenceZone(QByteArray::fromStdString(zone), kFrom, kTo)).first;
    }
    return found->second;
}

const WorldCity* cityOfZone(const std::string& zone) {
    for (const WorldCity& c : fixture().world) {
        if (c.listed.zone == zone) {
            return &c;
        }
    }
    return nullptr;
}

struct Tally {
    long long checked = 0;
    long long wrong = 0;
    long long changes = 0;
    QStringList faults;
};

// The local city on slot 0 and the world's cities from `first` on the other nineteen, every
// moment of the stretch.
void runTable(const WorldCity& local, std::size_t first, Tally& tally) {
    Fixture& f = fixture();
    SlotTable table;
    RuleDates dates;
    std::array<const ReferenceZone*, kSlotCount> refs{};
    const auto place = [&](std::size_t slot, const CityRecord& city) {
        assignLocation(table.slot[slot], chosenLocationOf(city, dates, kFirstYear));
        refs[slot] = &referenceOf(city.zone);
    };
    place(0, local.record);
    for (std::size_t j = 0; j < kCitiesPerTable; ++j) {
        place(j + 1, f.world[(first + j) % f.world.size()].record);
    }
    table.localSlot = 0;

    // The hours, and either side of every change of the twenty zones.
    std::vector<std::int64_t> edges;
    for (const ReferenceZone* ref : refs) {
        for (const ReferenceChange& c : ref->changes) {
            edges.push_back(c.at - 1);
            edges.push_back(c.at);
        }
        tally.changes += std::ssize(ref->changes);
    }
    std::sort(edges.begin(), edges.end());
    std::vector<std::int64_t> moments;
    moments.reserve(f.hours.size() + edges.size());
    std::merge(f.hours.begin(), f.hours.end(), edges.begin(), edges.end(),
               std::back_inserter(moments));
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());

    std::array<ReferenceReader, kSlotCount> readers;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        readers[i] = ReferenceReader(refs[i]);
    }
    const ZoneLawSource zones = f.laws.source();
    const auto fault = [&](const QString& what) {
        if (++tally.wrong <= kReportedFaults) {
            tally.faults << what;
        }
    };
    bool started = false;
    std::int32_t lastDay = INT_MIN;
    for (const std::int64_t t : moments) {
        const SerialDate utc = serialAt(t);
        if (!started || !offsetsHoldAt(table, utc)) {
            updateOffsets(table, utc, zones);
            started = true;
        }
        SerialDate now = systemTimeAt(table, utc);
        const auto day = static_cast<std::int32_t>(std::floor(now));
        if (day != lastDay) {
            lastDay = day;
            refreshSlotRuleDates(table, dates, now);
            updateOffsets(table, utc, zones);
            now = systemTimeAt(table, utc);
        }
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            const std::int64_t expected = t + readers[i].offsetAt(t);
            const std::int64_t shown = shownSecond(slotTime(table, int(i), now));
            ++tally.checked;
            if (shown != expected) {
                fault(QStringLiteral("%1 UTC, slot %2 (%3, local %4): shows %5, the database "
                                     "says %6")
                          .arg(utcText(t))
                          .arg(i)
                          .arg(QString::fromLatin1(refs[i]->id), QString::fromLatin1(refs[0]->id),
                               utcText(shown), utcText(expected)));
            }
        }
        ++tally.checked;
        if (shownSecond(gmtNow(table, now)) != t) {
            fault(QStringLiteral("%1 UTC, local %2: GMT shows %3")
                      .arg(utcText(t), QString::fromLatin1(refs[0]->id),
                           utcText(shownSecond(gmtNow(table, now)))));
        }
    }
}

} // namespace

class ZoneWorldTimesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCityEverySecondThatMatters_data();
    void everyCityEverySecondThatMatters();
    void cleanupTestCase();
};

void ZoneWorldTimesTest::initTestCase() {
    Fixture& f = fixture();
    QElapsedTimer timer;
    timer.start();
    const std::string dir = systemZoneDir();
    f.world = buildZoneWorld(listedZones(dir), kFirstYear, databaseLawSource(dir));
    if (f.world.size() < 300) {
        QFAIL(qPrintable(QStringLiteral("%1 cities from the zone tables under %2: install tzdata")
                             .arg(f.world.size())
                             .arg(QString::fromStdString(dir))));
    }
    for (std::int64_t t = kFrom; t < kTo; t += 3600) {
        f.hours.push_back(t);
    }
    for (const WorldCity& c : f.world) {
        QVERIFY2(!c.record.zone.empty(), c.record.name.c_str());
        QVERIFY2(referenceOf(c.record.zone).valid, c.record.zone.c_str());
    }
    qInfo("%zu cities built and read by Qt in %lld ms", f.world.size(), timer.elapsed());
}

void ZoneWorldTimesTest::everyCityEverySecondThatMatters_data() {
    addLocalZoneRows();
}

void ZoneWorldTimesTest::everyCityEverySecondThatMatters() {
    QFETCH(QByteArray, localZone);
    QFETCH(QByteArray, computerZone);
    const WorldCity* local = cityOfZone(localZone.toStdString());
    QVERIFY2(local, localZone.constData());
    const ScopedZone computer(computerZone.toStdString());
    Fixture& f = fixture();
    QElapsedTimer timer;
    timer.start();
    Tally tally;
    for (std::size_t first = 0; first < f.world.size(); first += kCitiesPerTable) {
        runTable(*local, first, tally);
    }
    f.checked += tally.checked;
    f.wrong += tally.wrong;
    f.changesCrossed += tally.changes;
    // A change of the local zone is crossed once in every table.
    qInfo("local %s, computer on %s: %lld readings checked, %lld wrong, %lld changes crossed, "
          "%lld ms",
          localZone.constData(), computerZone.constData(), tally.checked, tally.wrong,
          tally.changes, timer.elapsed());
    for (const QString& fault : tally.faults) {
        qWarning("%s", qPrintable(fault));
    }
    QVERIFY2(tally.wrong == 0,
             qPrintable(QStringLiteral("%1 of %2 readings wrong (the first ones above), first: %3")
                            .arg(tally.wrong)
                            .arg(tally.checked)
                            .arg(tally.faults.value(0))));
    // Every local zone crosses real changes: the reference is not empty.
    QVERIFY(tally.changes > 1000);
}

void ZoneWorldTimesTest::cleanupTestCase() {
    const Fixture& f = fixture();
    long long worldChanges = 0;
    for (const WorldCity& c : f.world) {
        worldChanges += std::ssize(f.references.at(c.record.zone).changes);
    }
    qInfo("the %zu zones of the world change %lld times from %d to %d", f.world.size(),
          worldChanges, kFirstYear, kLastYear);
    qInfo("all local zones: %lld readings checked, %lld wrong, %lld changes crossed; the zone "
          "source read %zu laws for %ld requests in %.0f ms",
          f.checked, f.wrong, f.changesCrossed, f.laws.read(), f.laws.asked(), f.laws.readMs());
}

QTEST_APPLESS_MAIN(ZoneWorldTimesTest)
#include "test_zone_world_times.moc"
