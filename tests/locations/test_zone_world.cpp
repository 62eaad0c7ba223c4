// The city list made from the computer's zone database, held against the database as Qt reads
// it (no code shared with the C library's reading the fit goes by): every entry whose rule is
// marked exact has the zone's own offsets at every second of the ten years from the start's,
// every entry marked approximate really differs somewhere, and well-known zones get their rule.

#include "core/rule_dates.h"
#include "core/slot_table.h"
#include "locations/location_choice.h"
#include "locations/name_order.h"
#include "locations/zone_world.h"
#include "support/c_zone_reference.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>

using namespace orvant;

namespace {

constexpr int kYear = 2027;
// A zone marked exact is right for the start's year and the nine after it.
constexpr int kYears = 10;

std::int64_t gmtSecondsOf(int year) {
    using namespace std::chrono;
    return sys_seconds{sys_days{std::chrono::year{year} / January / 1}}.time_since_epoch().count();
}

const std::int64_t kFrom = gmtSecondsOf(kYear);
const std::int64_t kTo = gmtSecondsOf(kYear + kYears);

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

QDateTime gmtDateTime(std::int64_t t) {
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
}

// A location of the city as a first start gives it, its offset worked out by the engine as the
// clock moves on, the rule dates refreshed as the tick does.
class EngineCity {
public:
    explicit EngineCity(const CityRecord& city) {
        assignLocation(table_.slot[0], chosenLocationOf(city, dates_, kYear));
    }
    int offsetAt(std::int64_t t) {
        const SerialDate gmt = serialOfUnixSeconds(t);
        refreshSlotRuleDates(table_, dates_, gmt);
        updateOffsets(table_, gmt, {});
        return int(std::lround(table_.slot[0].currentOffset * 3600));
    }
    // Where the offset last found stops holding, by the engine's own account.
    std::int64_t steadyUntil() const { return table_.steady.until; }

private:
    SlotTable table_;
    RuleDates dates_;
};

struct Difference {
    std::int64_t at;
    int engine; // seconds east of GMT
    int database;
};

// The first moment of the ten years at which the engine's offset of the city is not the
// database's, looking at each change of either (the second before, the second itself and the
// one after) and every 11 days and 5 hours between, at every hour of the day in turn.
std::optional<Difference> firstDifference(const WorldCity& city) {
    const QTimeZone zone(QByteArray::fromStdString(city.listed.zone));
    if (!zone.isValid()) {
        return Difference{kFrom, 0, 0};
    }
    std::vector<std::int64_t> moments;
    const auto around = [&](std::int64_t change) {
        moments.insert(moments.end(), {change - 1, change, change + 1});
    };
    for (std::int64_t t = kFrom; t < kTo; t += 11 * 86400 + 5 * 3600) {
        moments.push_back(t);
    }
    for (const QTimeZone::OffsetData& change :
         zone.transitions(gmtDateTime(kFrom), gmtDateTime(kTo - 1))) {
        around(change.atUtc.toSecsSinceEpoch());
    }
    EngineCity changes(city.record);
    for (std::int64_t t = kFrom; t < kTo; t = changes.steadyUntil()) {
        changes.offsetAt(t);
        around(changes.steadyUntil());
    }
    std::sort(moments.begin(), moments.end());
    EngineCity engine(city.record);
    for (std::int64_t t : moments) {
        if (t < kFrom || t >= kTo) {
            continue;
        }
        const int database = zone.offsetFromUtc(gmtDateTime(t));
        const int offset = engine.offsetAt(t);
        if (offset != database) {
            return Difference{t, offset, database};
        }
    }
    return std::nullopt;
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
    QStringList wrong;
    int checked = 0;
    for (const WorldCity& c : world()) {
        if (!c.exact) {
            continue;
        }
        ++checked;
        if (const std::optional<Difference> d = firstDifference(c)) {
            wrong << QString("%1 (rule %2) at %3: engine %4 s, database %5 s")
                         .arg(QString::fromStdString(c.listed.zone))
                         .arg(c.record.dstRule)
                         .arg(gmtDateTime(d->at).toString(Qt::ISODate))
                         .arg(d->engine)
                         .arg(d->database);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QVERIFY(checked > 0);
}

void ZoneWorldTest::approximateEntriesDifferSomewhere() {
    // An approximate mark on a zone whose law the rule does express would warn for nothing.
    QStringList spurious;
    for (const WorldCity& c : world()) {
        if (!c.exact && !firstDifference(c)) {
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
    QTest::newRow("Auckland: last Sunday of September to first of April")
        << "Pacific/Auckland"
        << "Auckland, New Zealand" << weekRuleCode(3, 5, 2, 1) << 12.0 << 13.0 << true;
    QTest::newRow("Tokyo") << "Asia/Tokyo"
                           << "Tokyo, Japan" << 0 << 9.0 << 9.0 << true;
    QTest::newRow("Kolkata") << "Asia/Kolkata"
                             << "Kolkata, India" << 0 << 5.5 << 5.5 << true;
    QTest::newRow("Buenos Aires") << "America/Argentina/Buenos_Aires"
                                  << "Buenos Aires, Argentina" << 0 << -3.0 << -3.0 << true;
    // The European days at 02:00 of its standard and 03:00 of its summer time, as week rules
    // change, not at 01:00 GMT.
    QTest::newRow("Chisinau: a week rule")
        << "Europe/Chisinau"
        << "Chisinau, Moldova" << weekRuleCode(1, 5, 4, 5) << 2.0 << 3.0 << true;
    // Back at 02:00 of summer time, an hour before the week rule.
    QTest::newRow("Lord Howe: half an hour")
        << "Australia/Lord_Howe"
        << "Lord Howe, Australia" << weekRuleCode(4, 1, 2, 1) << 10.5 << 11.0 << false;
    // New Zealand's days at 02:45 standard time: 45 minutes from the week rule's hours.
    QTest::newRow("Chatham") << "Pacific/Chatham"
                             << "Chatham, New Zealand" << weekRuleCode(3, 5, 2, 1) << 12.75 << 13.75
                             << false;
    // Midnight of the Sunday on or after the 2nd: an hour from the week rule, and a week in 2029,
    // 2030 and 2035, when the month begins on a Sunday.
    QTest::newRow("Santiago") << "America/Santiago"
                              << "Santiago, Chile" << weekRuleCode(3, 1, 2, 1) << -4.0 << -3.0
                              << false;
    QTest::newRow("Beirut: at midnight")
        << "Asia/Beirut"
        << "Beirut, Lebanon" << weekRuleCode(1, 5, 4, 5) << 2.0 << 3.0 << false;
    QTest::newRow("Havana: the US days at midnight and 01:00")
        << "America/Havana"
        << "Havana, Cuba" << 2 << -5.0 << -4.0 << false;
    // From +00 to +02 at 01:00 GMT: the week rule starts an hour late.
    QTest::newRow("Troll") << "Antarctica/Troll"
                           << "Troll, Antarctica" << weekRuleCode(1, 5, 4, 5) << 0.0 << 2.0
                           << false;
    // An hour back during Ramadan, which moves by the moon: no rule has it.
    QTest::newRow("Casablanca") << "Africa/Casablanca"
                                << "Casablanca, Morocco" << 0 << 1.0 << 1.0 << false;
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
