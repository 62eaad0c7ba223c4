// The computer's zone against the local row: said once for each zone that differs, at start-up
// and when the zone changes while ORVANT runs, with the matching city offered as the local row
// (a row that follows the zone, the city list's city of it, or one made from the zone database).

#include "core/zone_law.h"
#include "locations/city_list.h"
#include "locations/city_zones_file.h"
#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "storage/config_file.h"
#include "storage/slot_zones_file.h"
#include "support/program_fixture.h"
#include "support/zone_reference.h"

#include <QLabel>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

const SerialDate kJuly = makeDateTime(2026, 7, 1, 11, 0, 0); // 11:00 UTC
const SerialDate kJanuary = makeDateTime(2026, 1, 15, 11, 0, 0);

// The world of writeWorldConfig with London local (rows: Berlin, New York, Kolkata, London),
// New York following its zone, and a city list holding Tokyo with its zone.
void writeLondonWorld(ProgramFixture& f) {
    writeWorldConfig(f, 3);
    SlotTable zones;
    zones.slot[0].zone = "Europe/Berlin";
    zones.slot[1].zone = "America/New_York";
    zones.slot[3].zone = "Europe/London";
    f.writeDataFile(kSlotZonesFileName, slotZonesFileBytes(zones));
    CityList list(2);
    list[0] = {"London, United Kingdom", 0, 1, 0, 0, kDstUk, "Europe/London"};
    list[1] = {"Tokyo, Japan", 9, 9, 0, 0, kDstNone, "Asia/Tokyo"};
    f.writeDataFile(kCityListFileName, cityListFileBytes(list));
    f.writeDataFile(kCityZonesFileName, cityZonesFileBytes(list));
}

const QString kQuestion = QStringLiteral("is set to the time zone");

} // namespace

class ComputerZoneTest : public QObject {
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void startUpKeepsTheStoredSummerTime_data();
    void startUpKeepsTheStoredSummerTime();
    void neverAsksTwiceAboutAZone();
    void laptopThatTravels();
    void zoneWithoutAName();
    void waitsForEditingWindows();
};

void ComputerZoneTest::startUp_data() {
    QTest::addColumn<QByteArray>("computer");
    QTest::addColumn<QString>("question"); // empty: none
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("localRow");
    QTest::addColumn<QString>("localName");
    QTest::addColumn<QByteArray>("localZone");

    QTest::newRow("the local row's zone") << QByteArray("Europe/London") << QString() << false << 3
                                          << "London" << QByteArray("Europe/London");
    // The same offset as the local row: nothing to say.
    QTest::newRow("another zone of the same offset")
        << QByteArray("Europe/Lisbon") << QString() << false << 3 << "London"
        << QByteArray("Europe/London");
    QTest::newRow("UTC in summer, kept")
        << QByteArray("Etc/UTC") << "Etc/UTC, at GMT+0:00 now; the local row London is at GMT+1:00"
        << false << 3 << "London" << QByteArray("Europe/London");
    QTest::newRow("a row follows the zone")
        << QByteArray("America/New_York") << "Make New York the local row ?" << true << 1
        << "New York" << QByteArray("America/New_York");
    QTest::newRow("the city list has the zone")
        << QByteArray("Asia/Tokyo") << "Make Tokyo, Japan the local row ?" << true << 3 << "Tokyo"
        << QByteArray("Asia/Tokyo");
    QTest::newRow("made from the zone database")
        << QByteArray("Asia/Kathmandu") << "Make Kathmandu, Nepal the local row ?" << true << 3
        << "Kathmandu" << QByteArray("Asia/Kathmandu");
}

void ComputerZoneTest::startUp() {
    QFETCH(QByteArray, computer);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(int, localRow);
    QFETCH(QString, localName);
    QFETCH(QByteArray, localZone);
    ProgramFixture f;
    writeLondonWorld(f);
    f.platform.followZone(computer);
    f.platform.setGmt(kJuly);
    if (!question.isEmpty()) {
        f.platform.expectMessage(question, yes ? MessageAnswer::Yes : MessageAnswer::No);
    }
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.messages().size(), std::size_t(question.isEmpty() ? 0 : 1));
    Program& p = *f.program;
    QCOMPARE(int(p.world.slotTable.localSlot), localRow);
    const LocationSlot& local = p.world.slotTable.slot[static_cast<std::size_t>(localRow)];
    QCOMPARE(QString::fromStdString(local.name), localName);
    QCOMPARE(QByteArray::fromStdString(local.zone), localZone);
    // Whatever the answer, every row shows its zone's time, the local row too.
    f.tick();
    QCOMPARE(p.windows.main->rowTimes[static_cast<std::size_t>(localRow)]->text(),
             rowTextAt(localZone, kJuly));
    QCOMPARE(p.windows.main->rowTimes[1]->text(), rowTextAt("America/New_York", kJuly));
    if (computer == "Asia/Kathmandu") {
        // The new city is in the list now, following its zone, with the database's offset.
        const CityListRead read = readCityListBytes(f.readDataFile(kCityListFileName));
        QVERIFY(read.ok());
        QCOMPARE(read.list.size(), std::size_t{3});
        QCOMPARE(read.list[2].name, std::string("Kathmandu, Nepal"));
        QCOMPARE(read.list[2].standardOffset, zoneOffsetAt("Asia/Kathmandu", kJuly));
        CityList zoned = read.list;
        readCityZonesBytes(f.readDataFile(kCityZonesFileName), zoned);
        QCOMPARE(zoned[2].zone, std::string("Asia/Kathmandu"));
    }
}

void ComputerZoneTest::startUpKeepsTheStoredSummerTime_data() {
    QTest::addColumn<QByteArray>("computer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("localRow");
    QTest::addColumn<QString>("localName");
    // Neither zone has summer time, so a choice after start-up would set the state to 1.
    QTest::newRow("a row follows the zone")
        << QByteArray("Asia/Kolkata") << "Make Kolkata the local row ?" << 2 << "Kolkata";
    QTest::newRow("the city list has the zone")
        << QByteArray("Asia/Tokyo") << "Make Tokyo, Japan the local row ?" << 3 << "Tokyo";
}

// London in winter, stored so: the local row taken at start-up keeps that state, as the local
// row the setup file names does.
void ComputerZoneTest::startUpKeepsTheStoredSummerTime() {
    QFETCH(QByteArray, computer);
    QFETCH(QString, question);
    QFETCH(int, localRow);
    QFETCH(QString, localName);
    ProgramFixture f;
    writeLondonWorld(f);
    writeWorldConfig(f, 3, [](SlotTable&, Setup& setup) { setup.localDstNow = 0; });
    SlotTable zones;
    zones.slot[2].zone = "Asia/Kolkata";
    zones.slot[3].zone = "Europe/London";
    f.writeDataFile(kSlotZonesFileName, slotZonesFileBytes(zones));
    f.platform.followZone(computer);
    f.platform.setGmt(kJanuary);
    f.platform.expectMessage(question, MessageAnswer::Yes);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    const Program& p = *f.program;
    QCOMPARE(int(p.world.slotTable.localSlot), localRow);
    const LocationSlot& local = p.world.slotTable.slot[static_cast<std::size_t>(localRow)];
    QCOMPARE(QString::fromStdString(local.name), localName);
    QCOMPARE(p.setup.localDstNow, std::int16_t{0});
}

void ComputerZoneTest::neverAsksTwiceAboutAZone() {
    ProgramFixture f;
    writeLondonWorld(f);
    f.platform.followZone("Etc/UTC");
    f.platform.setGmt(kJuly);
    f.platform.expectMessage(kQuestion, MessageAnswer::No);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    // Hours go by, the computer's zone is announced again: nothing more.
    for (int minute = 0; minute < 90; ++minute) {
        f.platform.advanceSeconds(60);
        f.tick();
    }
    f.platform.changeZone("Etc/UTC");
    QCOMPARE(f.platform.messages().size(), std::size_t{1});

    // Nor at the next start.
    ProgramFixture again;
    for (const char* name : {kConfigFileName, kSlotZonesFileName, kCityListFileName,
                             kCityZonesFileName, "orvant.zones.asked"}) {
        again.writeDataFile(name, f.readDataFile(name));
    }
    again.platform.followZone("Etc/UTC");
    again.platform.setGmt(kJuly);
    QVERIFY(again.start());
    QVERIFY(again.platform.messages().empty());
}

void ComputerZoneTest::laptopThatTravels() {
    // Berlin local on a Berlin computer, with an alarm set: the laptop goes to New York.
    ProgramFixture f;
    writeLondonWorld(f);
    f.platform.followZone("Europe/London");
    f.platform.setGmt(kJuly);
    QVERIFY(f.start());
    QVERIFY(f.platform.messages().empty());
    Program& p = *f.program;
    p.alarms.alarmCount = 1;
    const QString before = p.windows.main->rowTimes[0]->text();
    f.platform.expectMessage(QStringLiteral("Make New York the local row ?"), MessageAnswer::Yes);
    f.platform.expectMessage(QStringLiteral("Changing current Local Time Base"), MessageAnswer::Ok);
    f.platform.changeZone("America/New_York");
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(int(p.world.slotTable.localSlot), 1);
    QCOMPARE(p.world.slotTable.localOffset, -4.0);
    // No location's time moved with it.
    f.tick();
    QCOMPARE(p.windows.main->rowTimes[0]->text(), before);
    // Back home: London is the city of that zone, a row follows it.
    f.platform.expectMessage(QStringLiteral("Make London the local row ?"), MessageAnswer::No);
    f.platform.changeZone("Europe/London");
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(int(p.world.slotTable.localSlot), 1);
}

void ComputerZoneTest::zoneWithoutAName() {
    ProgramFixture f;
    writeLondonWorld(f);
    f.platform.setFixedOffset(3); // a TZ rule written out, naming no zone
    f.platform.setGmt(kJuly);
    f.platform.expectMessage(QStringLiteral("The computer's clock is set to GMT+3:00; the local "
                                            "row London is at GMT+1:00"),
                             MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(f.platform.messages().back().buttons == MessageButtons::Ok);
    QCOMPARE(int(f.program->world.slotTable.localSlot), 3);
}

void ComputerZoneTest::waitsForEditingWindows() {
    ProgramFixture f;
    writeLondonWorld(f);
    f.platform.followZone("Europe/London");
    f.platform.setGmt(kJuly);
    QVERIFY(f.start());
    Program& p = *f.program;
    editWindowOpened(p);
    f.platform.changeZone("Asia/Tokyo");
    for (int second = 0; second < 120; ++second) {
        f.platform.advanceSeconds(1);
        f.tick();
    }
    QVERIFY(f.platform.messages().empty());
    editWindowClosed(p);
    f.platform.expectMessage(QStringLiteral("Make Tokyo, Japan the local row ?"),
                             MessageAnswer::No);
    for (int second = 0; second < 60; ++second) {
        f.platform.advanceSeconds(1);
        f.tick();
    }
    QVERIFY(f.platform.allExpectedShown());
}

QTEST_MAIN(ComputerZoneTest)
#include "test_computer_zone.moc"
