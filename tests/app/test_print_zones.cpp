// The headless print held against the zone database: with the local row east or west of
// Greenwich, on a computer that keeps the local zone (its clock jumps as a Linux one does), every
// row prints what the database says, also in the hours around the other rows' own changes; with
// local rows of half-hour and three-quarter-hour offsets, and of summer time at midnight or
// backwards, the GMT line and the system time are right at every second around any change, on
// whatever zone the computer is set to. And every city of the first-start world, its zone kept
// beside the configuration, prints its zone's time to the second in some row or clock beside
// each of seven local zones, around changes.

#include "app/headless_print.h"
#include "core/date_pattern.h"
#include "core/rule_dates.h"
#include "core/system_clock.h"
#include "locations/local_zone_cases.h"
#include "locations/location_choice.h"
#include "locations/zone_world.h"
#include "storage/config_file.h"
#include "storage/slot_zones_file.h"
#include "support/c_zone_reference.h"
#include "support/fake_platform.h"
#include "support/qt_zone_reference.h"
#include "support/shared_laws_fixture.h"
#include "support/zone_reference.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

using namespace orvant;
using namespace orvant::test;

namespace {

struct Place {
    const char* name;
    QByteArray zone;
    LocationSlot slot;
    // The rule's changes are the zone's own; otherwise the rule is the nearest hand-made one,
    // right only three hours or more away from the zone's changes.
    bool exact = true;
};

// Places whose law the rules express, London and Helsinki changing at 01:00 GMT like Berlin
// and the US ending its summer time at 02:00 of its own summer time.
const std::vector<Place> kPlaces = {
    {"Berlin", "Europe/Berlin", {"Berlin", 1, 2, 0, 0, 0, kDstEuropean}},
    {"New York", "America/New_York", {"New York", -5, -4, 0, 0, 0, kDstUs}},
    {"Sydney",
     "Australia/Sydney",
     {"Sydney", 10, 11, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1))}},
    {"Los Angeles", "America/Los_Angeles", {"Los Angeles", -8, -7, 0, 0, 0, kDstUs}},
    {"Auckland",
     "Pacific/Auckland",
     {"Auckland", 12, 13, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(3, 5, 2, 1))}},
    {"Kolkata", "Asia/Kolkata", {"Kolkata", 5.5, 5.5, 0, 0, 0, kDstNone}},
    {"Tokyo", "Asia/Tokyo", {"Tokyo", 9, 9, 0, 0, 0, kDstNone}},
    {"Sao Paulo", "America/Sao_Paulo", {"Sao Paulo", -3, -3, 0, 0, 0, kDstNone}},
    {"London", "Europe/London", {"London", 0, 1, 0, 0, 0, kDstUk}},
    {"Helsinki", "Europe/Helsinki", {"Helsinki", 2, 3, 0, 0, 0, kDstEuropean}},
};

// Rows 0 to 11, then clocks 1 and 2; the first seven are the local rows tried. Each place
// that no rule expresses has the rule that comes closest.
const std::vector<Place> kWorld = {
    kPlaces[0], // Berlin
    kPlaces[1], // New York
    kPlaces[5], // Kolkata
    // +12:45, changing at 02:45 standard time with New Zealand; the rule changes at 02:00.
    {"Chatham",
     "Pacific/Chatham",
     {"Chatham", 12.75, 13.75, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(3, 5, 2, 1))},
     false},
    // Half an hour forward and back, both at 02:00 on its clock; the rule ends at 03:00.
    {"Lord Howe",
     "Australia/Lord_Howe",
     {"Lord Howe", 10.5, 11, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1))},
     false},
    // Changes at midnight; the rule's at 02:00 and 03:00.
    {"Santiago",
     "America/Santiago",
     {"Santiago", -4, -3, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(3, 1, 2, 1))},
     false},
    // An hour back for Ramadan, as special dates for 2027.
    {"Casablanca",
     "Africa/Casablanca",
     {"Casablanca", 1, 0, makeDate(2027, 2, 7), makeDate(2027, 3, 14), 0, kDstSpecialDates},
     false},
    kPlaces[2], // Sydney
    kPlaces[3], // Los Angeles
    kPlaces[4], // Auckland
    kPlaces[8], // London
    kPlaces[9], // Helsinki
    kPlaces[6], // Tokyo, clock 1
    kPlaces[7], // Sao Paulo, clock 2
};
constexpr int kWorldLocals = 7;

SerialDate serialOf(const QDateTime& t) {
    return 25569 + static_cast<double>(t.toMSecsSinceEpoch()) / 86400000.0;
}

// Every change of summer time in 2027 of the places that have one, as GMT moments.
std::vector<SerialDate> changesOf2027() {
    std::vector<SerialDate> changes;
    const QDateTime from(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2028, 1, 1), QTime(0, 0), Qt::UTC);
    for (const Place& place : kPlaces) {
        for (const auto& t : QTimeZone(place.zone).transitions(from, to)) {
            changes.push_back(serialOf(t.atUtc));
        }
    }
    return changes;
}

// The world of a first start in 2026, and each zone's changes from 2026 to 2035 as Qt reads
// them.
struct PrintWorld {
    static constexpr int kYear = 2026;
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::vector<WorldCity> cities;
    std::map<std::string, ReferenceZone> references;
    // Every print works the same zones and years out again.
    SharedLaws laws;

    PrintWorld() {
        using namespace std::chrono;
        from = sys_seconds{sys_days{year{kYear} / January / 1}}.time_since_epoch().count();
        to = sys_seconds{sys_days{year{kYear + 10} / January / 1}}.time_since_epoch().count();
        const std::string dir = systemZoneDir();
        cities = buildZoneWorld(listedZones(dir), kYear, databaseLawSource(dir));
    }
    const ReferenceZone& reference(const std::string& zone) {
        auto found = references.find(zone);
        if (found == references.end()) {
            found =
                references.emplace(zone, referenceZone(QByteArray::fromStdString(zone), from, to))
                    .first;
        }
        return found->second;
    }
};

PrintWorld& printWorld() {
    static PrintWorld world;
    return world;
}

// Rows and clocks with seconds, the 24-hour clock, the header with seconds.
Setup printSetup(SlotTable& table) {
    Setup setup;
    applyDefaultSetupFields(table, setup);
    setup.hourMode = HourClock::TwentyFour;
    setup.mainTimeFormat = 2;
    setup.clockTimeFormat = 2;
    setup.mainLocalSeconds = 1;
    return setup;
}

// A handful of moments for one table: the second before and the second of changes of four of
// its zones, taking turns so that over the seven local zones every zone of the table that changes
// has one of its changes printed, and one moment away from any change.
std::vector<std::int64_t> printMoments(const std::array<const ReferenceZone*, kSlotCount>& zones,
                                       std::size_t table, int turn) {
    constexpr std::size_t kPicks = 4;
    std::vector<std::size_t> changing;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (!zones[i]->changes.empty()) {
            changing.push_back(i);
        }
    }
    std::vector<std::int64_t> moments;
    for (std::size_t k = 0; k < kPicks && !changing.empty(); ++k) {
        const auto& changes =
            zones[changing[(std::size_t(turn) * kPicks + k) % changing.size()]]->changes;
        const std::int64_t at = changes[(table + std::size_t(turn) + k) % changes.size()].at;
        moments.push_back(at - 1);
        moments.push_back(at);
    }
    const PrintWorld& w = printWorld();
    const std::int64_t hours = (w.to - w.from) / 3600;
    moments.push_back(
        w.from +
        std::int64_t((table * 7919 + std::size_t(turn) * 104729) % std::size_t(hours)) * 3600 +
        1234);
    return moments;
}

QDateTime utcAt(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

// Whether the zone changes its offset within three hours of `t`.
bool nearAChange(const QByteArray& zone, const QDateTime& t) {
    const QTimeZone tz(zone);
    return tz.offsetFromUtc(t.addSecs(-3 * 3600)) != tz.offsetFromUtc(t) ||
           tz.offsetFromUtc(t.addSecs(3 * 3600)) != tz.offsetFromUtc(t);
}

// The instants printed: around every change of 2027 of every place of kWorld, to the second on
// either side of it, and the moments each of them was once printed wrong at.
std::vector<QDateTime> worldInstants() {
    std::vector<QDateTime> instants = {
        utcAt(2027, 10, 31, 0, 30),                             // Berlin's first 02:30
        utcAt(2027, 10, 31, 1, 30),                             // and its second
        utcAt(2027, 4, 3, 15, 0, 1), utcAt(2027, 4, 3, 15, 15), // after Lord Howe's change
        utcAt(2027, 4, 3, 15, 45),   utcAt(2027, 4, 3, 15, 59, 59),
    };
    const QDateTime from = utcAt(2027, 1, 1, 0, 0);
    const QDateTime to = utcAt(2028, 1, 1, 0, 0);
    for (const Place& place : kWorld) {
        for (const auto& change : QTimeZone(place.zone).transitions(from, to)) {
            for (const int seconds :
                 {-7200, -5400, -3600, -1800, -1, 0, 1, 1800, 3600, 5400, 7200}) {
                instants.push_back(change.atUtc.addSecs(seconds));
            }
        }
    }
    return instants;
}

// A main window row's text at `t` on the zone's clock, with seconds: "dd mmm  hh:mm:ss".
QString rowTextWithSeconds(const QByteArray& zone, const QDateTime& t) {
    return QLocale::c().toString(t.toTimeZone(QTimeZone(zone)), QStringLiteral("dd MMM  hh:mm:ss"));
}

} // namespace

class PrintZonesTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAgreeWithTheDatabase_data();
    void rowsAgreeWithTheDatabase();
    void everyWorldCityPrintsItsZone_data();
    void everyWorldCityPrintsItsZone();
    void anyLocalRowAtAnyInstant_data();
    void anyLocalRowAtAnyInstant();
};

void PrintZonesTest::rowsAgreeWithTheDatabase_data() {
    QTest::addColumn<int>("local");
    QTest::newRow("Berlin, east") << 0;
    QTest::newRow("Sydney, far east, southern") << 2;
    QTest::newRow("New York, west") << 1;
    QTest::newRow("Los Angeles, far west") << 3;
}

void PrintZonesTest::rowsAgreeWithTheDatabase() {
    QFETCH(int, local);
    const Place& home = kPlaces[static_cast<std::size_t>(local)];
    QTemporaryDir dir;
    int checked = 0;
    for (const SerialDate change : changesOf2027()) {
        // Half-hour steps from two hours before each change to two hours after it.
        for (int step = -4; step <= 4; ++step) {
            const SerialDate gmt = change + step * 0.5 * kHour;
            SlotTable table;
            Setup setup;
            applyDefaultSetupFields(table, setup);
            for (LocationSlot& s : table.slot) {
                s = LocationSlot{"Greenwich", 0, 0, 0, 0, 0, 0};
            }
            for (std::size_t i = 0; i < kPlaces.size(); ++i) {
                table.slot[i] = kPlaces[i].slot;
            }
            table.localSlot = static_cast<std::int16_t>(local);
            setup.hourMode = HourClock::TwentyFour;
            // As a running program has it: the state of the local zone's latest change.
            setup.localDstNow = zoneTimeAt(home.zone, gmt).isDaylightTime() ? 1 : 0;
            std::ofstream(dir.filePath(kConfigFileName).toStdString(), std::ios::binary)
                << configFileBytes(table, setup);

            FakePlatform computer;
            computer.followZone(home.zone);
            computer.setGmt(gmt);
            std::ostringstream out, err;
            QCOMPARE(runHeadlessPrint(dir.path().toStdString(), computer, {}, out, err), 0);
            std::istringstream lines(out.str());
            std::string line;
            while (std::getline(lines, line)) {
                const QStringList fields = QString::fromStdString(line).split('\t');
                if (!fields[0].startsWith("row")) {
                    continue;
                }
                const auto row = static_cast<std::size_t>(fields[0].mid(3).toInt());
                if (row >= kPlaces.size()) {
                    continue;
                }
                const QString expected = rowTextAt(kPlaces[row].zone, gmt);
                QVERIFY2(
                    fields[2] == expected,
                    qPrintable(
                        QStringLiteral("%1 GMT: %2 printed \"%3\", the database "
                                       "says \"%4\"")
                            .arg(QString::fromStdString(formatSerial(gmt, "dd mmm yy hh:mm")),
                                 QString::fromLatin1(kPlaces[row].zone), fields[2], expected)));
                ++checked;
            }
        }
    }
    QVERIFY(checked > 600); // every change of the year was looked at
}

void PrintZonesTest::everyWorldCityPrintsItsZone_data() {
    addLocalZoneRows();
}

void PrintZonesTest::everyWorldCityPrintsItsZone() {
    QFETCH(QByteArray, localZone);
    QFETCH(QByteArray, computerZone);
    QFETCH(int, turn);
    PrintWorld& w = printWorld();
    QVERIFY2(w.cities.size() > 300, "no zone tables: install tzdata");
    const auto local = std::find_if(w.cities.begin(), w.cities.end(), [&](const WorldCity& c) {
        return c.listed.zone == localZone.toStdString();
    });
    QVERIFY2(local != w.cities.end(), localZone.constData());
    const ScopedZone computer(computerZone.toStdString());
    QTemporaryDir dir;
    const ZoneLawSource zones = w.laws.source();
    constexpr std::size_t kCitiesPerTable = kSlotCount - 1;
    long checked = 0;
    long prints = 0;
    QStringList wrong;
    for (std::size_t first = 0; first < w.cities.size(); first += kCitiesPerTable) {
        const std::size_t table = first / kCitiesPerTable;
        SlotTable places;
        Setup setup = printSetup(places);
        RuleDates dates;
        std::array<const ReferenceZone*, kSlotCount> refs{};
        const auto place = [&](std::size_t slot, const CityRecord& city) {
            assignLocation(places.slot[slot], chosenLocationOf(city, dates, PrintWorld::kYear));
            refs[slot] = &w.reference(city.zone);
        };
        place(0, local->record);
        for (std::size_t j = 0; j < kCitiesPerTable; ++j) {
            place(j + 1, w.cities[(first + j) % w.cities.size()].record);
        }
        places.localSlot = 0;
        std::ofstream(dir.filePath(kConfigFileName).toStdString(), std::ios::binary)
            << configFileBytes(places, setup);
        std::ofstream(dir.filePath(kSlotZonesFileName).toStdString(), std::ios::binary)
            << slotZonesFileBytes(places);

        for (const std::int64_t t : printMoments(refs, table, turn)) {
            const SerialDate gmt = 25569.0 + double(t) / 86400.0;
            std::ostringstream out, err;
            QCOMPARE(runHeadlessPrint(dir.path().toStdString(), FixedClock(gmt), zones, out, err),
                     0);
            QCOMPARE(err.str(), std::string());
            ++prints;
            std::istringstream lines(out.str());
            std::string line;
            int read = 0;
            while (std::getline(lines, line)) {
                const QStringList fields = QString::fromStdString(line).split('\t');
                const QString& key = fields[0];
                QString expected;
                QByteArray zone;
                if (key == "systemtime") {
                    zone = refs[0]->id;
                    expected = weekdayAt(zone, gmt) + "  " + headerTextAt(zone, gmt);
                } else if (key == "gmttime") {
                    zone = "UTC";
                    expected = "GMT :  " + headerTextAt(zone, gmt);
                } else {
                    const bool row = key.startsWith("row");
                    const int slot = row ? key.mid(3).toInt() : 11 + key.mid(5).toInt();
                    zone = refs[std::size_t(slot)]->id;
                    expected = rowTextAt(zone, gmt, true);
                }
                ++read;
                if (fields.last() != expected) {
                    wrong << QStringLiteral("%1 UTC, %2 (%3): printed \"%4\", the database says "
                                            "\"%5\"")
                                 .arg(QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
                                          .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                      QString::fromStdString(line), QString::fromLatin1(zone),
                                      fields.last(), expected);
                }
            }
            checked += read;
            QCOMPARE(read, 2 + kRowCount + kSeparateClockCount);
        }
    }
    qInfo("local %s, computer on %s: %ld prints, %ld lines checked, %lld wrong",
          localZone.constData(), computerZone.constData(), prints, checked,
          qsizetype(wrong.size()));
    for (const QString& line : wrong.mid(0, 8)) {
        qWarning("%s", qPrintable(line));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 printed times wrong (the first "
                                                        "ones above)")
                                             .arg(wrong.size())
                                             .arg(checked)));
}

void PrintZonesTest::anyLocalRowAtAnyInstant_data() {
    QTest::addColumn<int>("local");
    QTest::addColumn<QByteArray>("computerZone"); // the computer's zone; empty: the local row's
    for (int local = 0; local < kWorldLocals; ++local) {
        const char* name = kWorld[static_cast<std::size_t>(local)].name;
        QTest::addRow("%s, the computer on it", name) << local << QByteArray();
        QTest::addRow("%s, the computer on UTC", name) << local << QByteArray("UTC");
        QTest::addRow("%s, the computer on Kiritimati", name)
            << local << QByteArray("Pacific/Kiritimati");
    }
}

void PrintZonesTest::anyLocalRowAtAnyInstant() {
    QFETCH(int, local);
    QFETCH(QByteArray, computerZone);
    const Place& home = kWorld[static_cast<std::size_t>(local)];
    QTemporaryDir dir;
    SlotTable table;
    Setup setup;
    applyDefaultSetupFields(table, setup);
    for (LocationSlot& s : table.slot) {
        s = LocationSlot{"Greenwich", 0, 0, 0, 0, 0, 0};
    }
    for (std::size_t i = 0; i < kWorld.size(); ++i) {
        table.slot[i] = kWorld[i].slot;
    }
    table.localSlot = static_cast<std::int16_t>(local);
    setup.hourMode = HourClock::TwentyFour;
    setup.mainTimeFormat = 2; // seconds everywhere
    setup.mainLocalSeconds = 1;
    setup.clockTimeFormat = 2;
    std::ofstream(dir.filePath(kConfigFileName).toStdString(), std::ios::binary)
        << configFileBytes(table, setup);
    const QLocale c = QLocale::c();

    int checked = 0;
    for (const QDateTime& instant : worldInstants()) {
        FakePlatform computer;
        computer.followZone(computerZone.isEmpty() ? home.zone : computerZone);
        computer.setGmt(serialOf(instant));
        std::ostringstream out, err;
        QCOMPARE(runHeadlessPrint(dir.path().toStdString(), computer, {}, out, err), 0);
        std::map<QString, QString> printed; // by the line's first field: its text
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            const QStringList fields = QString::fromStdString(line).split('\t');
            printed[fields.front()] = fields.back();
        }
        const auto held = [&](const Place& place) {
            return place.exact || !nearAChange(place.zone, instant);
        };
        std::vector<std::pair<QString, QString>> expected{
            {QStringLiteral("gmttime"),
             QStringLiteral("GMT :  ") +
                 c.toString(instant, QStringLiteral("dd MMM yy   hh:mm:ss"))}};
        if (held(home)) {
            expected.emplace_back(QStringLiteral("systemtime"),
                                  c.toString(instant.toTimeZone(QTimeZone(home.zone)),
                                             QStringLiteral("ddd  dd MMM yy   hh:mm:ss")));
        }
        for (std::size_t i = 0; i < kWorld.size(); ++i) {
            if (held(kWorld[i])) {
                const QString key = i < kRowCount ? QStringLiteral("row%1").arg(i)
                                                  : QStringLiteral("clock%1").arg(i - 11);
                expected.emplace_back(key, rowTextWithSeconds(kWorld[i].zone, instant));
            }
        }
        for (const auto& [key, text] : expected) {
            QVERIFY2(printed[key] == text,
                     qPrintable(QStringLiteral("%1 GMT, %2: printed \"%3\", the database says "
                                               "\"%4\"")
                                    .arg(instant.toString(Qt::ISODate), key, printed[key], text)));
            ++checked;
        }
    }
    QVERIFY(checked > 3000); // every change of the year was looked at
}

QTEST_MAIN(PrintZonesTest)
#include "test_print_zones.moc"
