// The city list made from the computer's zone database, held against the database itself: every
// entry whose rule is marked exact keeps the zone's own offset through this year and the next,
// every entry marked approximate really differs somewhere, and well-known zones get their rule.

#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "core/zone_time.h"
#include "locations/location_choice.h"
#include "locations/name_order.h"
#include "locations/zone_world.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <set>

using namespace orvant;

namespace {

constexpr int kYear = 2027;
// Around a real change the engine switches at its own hour of the same night, at most three
// hours away.
constexpr std::int64_t kNight = 3 * 3600;

SerialDate serialAt(std::int64_t t) {
    return 25569.0 + double(t) / 86400.0; // 1 January 1970 is day 25569
}

void requireDatabase() {
    if (listedZones(zoneDatabaseDir()).empty()) {
        QFAIL(qPrintable(QString("no zone tables under %1: install tzdata")
                             .arg(QString::fromStdString(zoneDatabaseDir()))));
    }
}

const std::vector<WorldCity>& world() {
    static const std::vector<WorldCity> built = [] {
        QElapsedTimer timer;
        timer.start();
        auto cities = buildZoneWorld(listedZones(zoneDatabaseDir()), kYear,
                                     databaseLawSource(zoneDatabaseDir()));
        const auto exact =
            std::count_if(cities.begin(), cities.end(), [](const WorldCity& c) { return c.exact; });
        QStringList approximate;
        for (const WorldCity& c : cities) {
            if (!c.exact) {
                approximate << QString::fromStdString(c.listed.zone);
            }
        }
        qInfo("built %zu cities (%td exact) in %lld ms; approximate: %s", cities.size(), exact,
              timer.elapsed(), qPrintable(approximate.join(", ")));
        return cities;
    }();
    return built;
}

const WorldCity* cityOfZone(const std::string& zone) {
    for (const WorldCity& c : world()) {
        if (c.listed.zone == zone) {
            return &c;
        }
    }
    return nullptr;
}

// The database's offset every `step` seconds over the two years, and half an hour beyond the
// night of each real change on either side; the moments within a night of a change are left
// out. Each as (moment, offset in seconds).
std::vector<std::pair<std::int64_t, long>> databaseOffsets(const std::string& zone,
                                                           std::int64_t step) {
    const ScopedZone tz(zone);
    const auto offsetAt = [&](std::int64_t t) { return tz.localAt(std::time_t(t)).tm_gmtoff; };
    const std::int64_t from = std::int64_t(
        std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{kYear} / 1 / 1}}
            .time_since_epoch()
            .count());
    const std::int64_t to = from + 730 * 86400;
    std::vector<std::int64_t> moments;
    for (std::int64_t t = from + 1800; t < to; t += step) {
        moments.push_back(t);
    }
    for (std::int64_t day = from; day < to; day += 86400) {
        if (offsetAt(day) == offsetAt(day + 86400)) {
            continue;
        }
        std::int64_t change = day;
        while (offsetAt(change) == offsetAt(day)) {
            change += 600;
        }
        moments.push_back(change - kNight - 1800);
        moments.push_back(change + kNight + 1800);
    }
    std::vector<std::pair<std::int64_t, long>> samples;
    for (std::int64_t t : moments) {
        const long offset = offsetAt(t);
        if (offsetAt(t - kNight) == offset && offsetAt(t + kNight) == offset) {
            samples.emplace_back(t, offset);
        }
    }
    return samples;
}

// The engine's offset of the city at GMT moment `t`: as the local row (the clock showing the
// city's own time) and as another row under a GMT local zone.
struct EngineOffsets {
    double asLocal;
    double asOther;
};
EngineOffsets engineOffsets(const CityRecord& city, std::int64_t t, long databaseOffset) {
    RuleDates dates;
    SlotTable table;
    const SerialDate gmt = serialAt(t);
    const int year = yearOf(gmt);
    assignLocation(table.slot[0], chosenLocationOf(city, dates, year));
    table.slot[5] = table.slot[0];
    table.slot[1] = {"GMT", 0, 0, 0, 0, 0, kDstNone};

    table.localSlot = 0;
    refreshSlotRuleDates(table, dates, gmt + double(databaseOffset) / 86400.0);
    updateOffsets(table, gmt, {});
    const double asLocal = table.slot[0].currentOffset;

    table.localSlot = 1;
    refreshSlotRuleDates(table, dates, gmt);
    updateOffsets(table, gmt, {});
    return {asLocal, table.slot[5].currentOffset};
}

} // namespace

class ZoneWorldTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exactEntriesKeepTheDatabaseOffset();
    void approximateEntriesDifferSomewhere();
    void knownZones_data();
    void knownZones();
    void namesAreCityAndCountryInNameOrder();
    void tablesOfAFolder();
};

void ZoneWorldTest::initTestCase() {
    requireDatabase();
    QVERIFY(world().size() > 300);
}

void ZoneWorldTest::exactEntriesKeepTheDatabaseOffset() {
    // Every 11 days and 5 hours: some seventy moments over the two years, at every hour of the
    // day in turn, and the hours either side of each change.
    constexpr std::int64_t kStep = 11 * 86400 + 5 * 3600;
    QStringList wrong;
    int checked = 0;
    for (const WorldCity& c : world()) {
        if (!c.exact) {
            continue;
        }
        ++checked;
        for (const auto& [t, offset] : databaseOffsets(c.listed.zone, kStep)) {
            const EngineOffsets engine = engineOffsets(c.record, t, offset);
            const double expected = double(offset) / 3600.0;
            if (engine.asLocal != expected || engine.asOther != expected) {
                wrong << QString("%1 (rule %2) at %3: engine %4 / %5, database %6")
                             .arg(QString::fromStdString(c.record.name))
                             .arg(c.record.dstRule)
                             .arg(t)
                             .arg(engine.asLocal)
                             .arg(engine.asOther)
                             .arg(expected);
                break;
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QVERIFY(checked > 0);
}

void ZoneWorldTest::approximateEntriesDifferSomewhere() {
    // An approximate mark on a zone whose law the rule does express would hide nothing but
    // would warn for nothing: hour by hour, some moment must differ.
    QStringList spurious;
    for (const WorldCity& c : world()) {
        if (c.exact) {
            continue;
        }
        bool differs = false;
        for (const auto& [t, offset] : databaseOffsets(c.listed.zone, 3600)) {
            if (engineOffsets(c.record, t, offset).asOther != double(offset) / 3600.0) {
                differs = true;
                break;
            }
        }
        if (!differs) {
            spurious << QString::fromStdString(c.record.name);
        }
    }
    QVERIFY2(spurious.isEmpty(), qPrintable(spurious.join(", ")));
}

void ZoneWorldTest::knownZones_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("standardOffset");
    QTest::addColumn<double>("summerOffset");
    QTest::addColumn<bool>("exact");

    QTest::newRow("Berlin") << "Europe/Berlin"
                            << "Berlin, Germany" << 1 << 1.0 << 2.0 << true;
    QTest::newRow("London: UK rule") << "Europe/London"
                                     << "London, Britain (UK)" << 4 << 0.0 << 1.0 << true;
    QTest::newRow("New York") << "America/New_York"
                              << "New York, United States" << 2 << -5.0 << -4.0 << true;
    QTest::newRow("Sydney: first Sunday of October to first of April")
        << "Australia/Sydney"
        << "Sydney, Australia" << weekRuleCode(4, 1, 2, 1) << 10.0 << 11.0 << true;
    QTest::newRow("Lord Howe: half an hour")
        << "Australia/Lord_Howe"
        << "Lord Howe, Australia" << weekRuleCode(4, 1, 2, 1) << 10.5 << 11.0 << true;
    QTest::newRow("Tokyo") << "Asia/Tokyo"
                           << "Tokyo, Japan" << 0 << 9.0 << 9.0 << true;
    QTest::newRow("Kolkata") << "Asia/Kolkata"
                             << "Kolkata, India" << 0 << 5.5 << 5.5 << true;
    QTest::newRow("Buenos Aires") << "America/Argentina/Buenos_Aires"
                                  << "Buenos Aires, Argentina" << 0 << -3.0 << -3.0 << true;
    // The Friday before the last Sunday of March: no week rule has it; the European days are
    // the nearest.
    QTest::newRow("Jerusalem") << "Asia/Jerusalem"
                               << "Jerusalem, Israel" << 1 << 2.0 << 3.0 << false;
    // The last Friday of April to the last Thursday of October.
    QTest::newRow("Cairo") << "Africa/Cairo"
                           << "Cairo, Egypt" << weekRuleCode(2, 5, 4, 5) << 2.0 << 3.0 << false;
}

void ZoneWorldTest::knownZones() {
    QFETCH(QString, zone);
    QFETCH(QString, name);
    QFETCH(int, rule);
    QFETCH(double, standardOffset);
    QFETCH(double, summerOffset);
    QFETCH(bool, exact);
    const WorldCity* c = cityOfZone(zone.toStdString());
    QVERIFY2(c, qPrintable(zone + " is not in the list"));
    QCOMPARE(QString::fromStdString(c->record.name), name);
    QCOMPARE(c->exact, exact);
    QCOMPARE(int(c->record.dstRule), rule);
    QCOMPARE(c->record.standardOffset, standardOffset);
    QCOMPARE(c->record.summerOffset, summerOffset);
    // The database's own summer-time flag agrees on which offset is which.
    const ZoneHours hours = zoneHoursIn(zone.toStdString(), kYear);
    QCOMPARE(double(hours.standard), std::floor(standardOffset));
}

void ZoneWorldTest::namesAreCityAndCountryInNameOrder() {
    std::set<std::string> names;
    for (std::size_t i = 0; i < world().size(); ++i) {
        const CityRecord& city = world()[i].record;
        QVERIFY2(names.insert(city.name).second, city.name.c_str());
        QVERIFY2(city.name.find(", ") != std::string::npos, city.name.c_str());
        QVERIFY(city.name.find('_') == std::string::npos);
        if (i > 0) {
            QVERIFY2(!(nameOrderKey(city.name) < nameOrderKey(world()[i - 1].record.name)),
                     city.name.c_str());
        }
    }
    // One entry per listed zone the database can read.
    QCOMPARE(world().size(), listedZones(zoneDatabaseDir()).size());
}

void ZoneWorldTest::tablesOfAFolder() {
    // Only zone1970.tab, a row of several countries, two zones of one city name, a country the
    // names table lacks; the laws come from a source of the test's own.
    QTemporaryDir dir;
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(dir.filePath(name).toStdString()) << text;
    };
    write("iso3166.tab", "# names\nDE\tGermany\nUS\tUnited States\nCH\tSwitzerland\n");
    write("zone1970.tab", "# zones\n"
                          "CH,DE,LI\t+4723+00832\tEurope/Zurich\n"
                          "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                          "US\t+4700-10100\tAmerica/North_Dakota/Center\tCentral (ND)\n"
                          "US\t+3900-09000\tAmerica/Indiana/Center\tmade up\n"
                          "XX\t-3352+15113\tMade/Up_Place\n");
    const ZoneLawSource fixed = [](const std::string& zone, std::int64_t from,
                                   std::int64_t to) -> std::optional<ZoneLaw> {
        if (zone == "Made/Up_Place") {
            return std::nullopt;
        }
        return ZoneLaw{from, to, 3600, {}};
    };
    const std::vector<ListedZone> zones = listedZones(dir.path().toStdString());
    QCOMPARE(zones.size(), std::size_t(5));
    QCOMPARE(zones[0].countryCode, std::string("CH"));
    QCOMPARE(zones[1].longitude, -(74 + 23 / 3600.0));
    QCOMPARE(zones[4].longitude, 151 + 13 / 60.0);
    QStringList names;
    for (const WorldCity& c : buildZoneWorld(zones, kYear, fixed)) {
        names << QString::fromStdString(c.record.name);
        QCOMPARE(c.record.standardOffset, 1.0);
    }
    QCOMPARE(names, QStringList({"Center (America/Indiana/Center), United States",
                                 "Center (America/North_Dakota/Center), United States",
                                 "New York, United States", "Zurich, Switzerland"}));
    QVERIFY(listedZones(dir.filePath("nothing").toStdString()).empty());
}

QTEST_APPLESS_MAIN(ZoneWorldTest)
#include "test_zone_world.moc"
