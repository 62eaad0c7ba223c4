// The headless print held against the zone database: with the local row east or west of
// Greenwich, on a computer that keeps the local zone (its clock jumps as a Linux one does), every
// row prints what the database says, also in the hours around the other rows' own changes.

#include "app/headless_print.h"
#include "core/date_pattern.h"
#include "core/rule_dates.h"
#include "storage/config_file.h"
#include "support/fake_platform.h"
#include "support/zone_reference.h"

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

using namespace orvant;
using namespace orvant::test;

namespace {

struct Place {
    const char* name;
    QByteArray zone;
    LocationSlot slot;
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

} // namespace

class PrintZonesTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAgreeWithTheDatabase_data();
    void rowsAgreeWithTheDatabase();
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
            setup.hourMode = -1;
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

QTEST_MAIN(PrintZonesTest)
#include "test_print_zones.moc"
