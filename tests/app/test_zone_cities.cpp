// Rows and clocks that follow a zone of the database: their times come from the zone, whatever
// their stored rule says; a zone the database lacks falls back to the rule; the zones are kept
// in a file beside the configuration, which a damaged copy never loses.

#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/setup_loader.h"
#include "storage/slot_zones_file.h"
#include "support/program_fixture.h"
#include "support/zone_reference.h"

#include <QLabel>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

// Row 1 is "New York" with a rule that is wrong all summer (no summer time), row 4 "Lord Howe"
// with none at all; the zones file gives them their zones.
void writeConfigWithZones(ProgramFixture& f, const QByteArray& row1Zone,
                          const QByteArray& row4Zone) {
    writeWorldConfig(f, 0, [](SlotTable& table, Setup&) {
        table.slot[1] = {"New York", -5, -5, 0, 0, 0, 0};
        table.slot[4] = {"Lord Howe", 10.5, 10.5, 0, 0, 0, 0};
    });
    SlotTable zones;
    zones.slot[0].zone = "Europe/Berlin";
    zones.slot[1].zone = row1Zone.toStdString();
    zones.slot[4].zone = row4Zone.toStdString();
    f.writeDataFile(kSlotZonesFileName, slotZonesFileBytes(zones));
}

} // namespace

class ZoneCitiesTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheirZones_data();
    void rowsFollowTheirZones();
    void damagedZonesFileIsSaidOnceAndKept();
    void zonesAreSavedWithTheSetup();
};

void ZoneCitiesTest::rowsFollowTheirZones_data() {
    QTest::addColumn<QByteArray>("row1Zone");
    QTest::addColumn<QByteArray>("row4Zone");
    QTest::addColumn<SerialDate>("gmt");
    // New York in summer time, and Lord Howe across its 30-minute change on 3 April 2027
    // (02:00 summer time, 15:00 GMT the day before).
    const SerialDate july = makeDateTime(2027, 7, 1, 12, 0, 0);
    const SerialDate beforeLordHowe = makeDateTime(2027, 4, 3, 14, 59, 0);
    const SerialDate afterLordHowe = makeDateTime(2027, 4, 3, 15, 0, 0);
    for (const SerialDate gmt : {july, beforeLordHowe, afterLordHowe}) {
        const QByteArray when = QByteArray::number(gmt, 'f', 4);
        QTest::addRow("zones, %s", when.constData())
            << QByteArray("America/New_York") << QByteArray("Australia/Lord_Howe") << gmt;
        QTest::addRow("no zones, %s", when.constData()) << QByteArray() << QByteArray() << gmt;
        QTest::addRow("zones the database lacks, %s", when.constData())
            << QByteArray("Mars/Olympus_Mons") << QByteArray("Atlantis/Capital") << gmt;
    }
}

void ZoneCitiesTest::rowsFollowTheirZones() {
    QFETCH(QByteArray, row1Zone);
    QFETCH(QByteArray, row4Zone);
    QFETCH(SerialDate, gmt);
    ProgramFixture f;
    writeConfigWithZones(f, row1Zone, row4Zone);
    f.platform.setGmt(gmt);
    QVERIFY(f.start());
    f.tick();
    Program& p = *f.program;
    const bool known = row1Zone == "America/New_York";
    // A location whose zone the database has shows the zone's time; any other its rule's.
    const QString newYork =
        known ? rowTextAt("America/New_York", gmt) : rowTextAt("Etc/GMT+5", gmt);
    const QString lordHowe =
        known ? rowTextAt("Australia/Lord_Howe", gmt) : rowTextAt("Etc/GMT", gmt + 10.5 * kHour);
    QCOMPARE(p.windows.main->rowTimes[1]->text(), newYork);
    QCOMPARE(p.windows.main->rowTimes[4]->text(), lordHowe);
    QCOMPARE(p.windows.main->rowTimes[0]->text(), rowTextAt("Europe/Berlin", gmt));
    // The program knows which rows fell back to their rule.
    QCOMPARE(p.world.slotTable.timelines[1].zoneMissing, !row1Zone.isEmpty() && !known);
    QVERIFY(!p.world.slotTable.timelines[0].zoneMissing);
}

void ZoneCitiesTest::damagedZonesFileIsSaidOnceAndKept() {
    ProgramFixture f;
    writeWorldConfig(f);
    const std::string damaged = "\"Europe/Berlin\"\r\n\"../../etc/passwd\"\r\n";
    f.writeDataFile(kSlotZonesFileName, damaged);
    f.platform.setGmt(makeDateTime(2027, 7, 1, 12, 0, 0));
    f.platform.expectMessage(QStringLiteral("orvant.cfg.zones\" cannot be read"),
                             MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    const Program& p = *f.program;
    for (const LocationSlot& s : p.world.slotTable.slot) {
        QVERIFY(s.zone.empty());
    }
    // Saving keeps the damaged file aside and writes the zones now in force.
    QVERIFY(saveSetup(*f.program));
    QCOMPARE(f.readDataFile("orvant.cfg.zones.damaged"), damaged);
    SlotTable read;
    readSlotZonesBytes(f.readDataFile(kSlotZonesFileName), read);
    QVERIFY(read.slot[0].zone.empty());
}

void ZoneCitiesTest::zonesAreSavedWithTheSetup() {
    ProgramFixture f;
    writeConfigWithZones(f, "America/New_York", "Australia/Lord_Howe");
    f.platform.setGmt(makeDateTime(2027, 7, 1, 12, 0, 0));
    QVERIFY(f.start());
    f.program->world.slotTable.slot[7].zone = "Asia/Kathmandu";
    QVERIFY(saveSetup(*f.program));
    SlotTable read;
    readSlotZonesBytes(f.readDataFile(kSlotZonesFileName), read);
    QCOMPARE(read.slot[1].zone, std::string("America/New_York"));
    QCOMPARE(read.slot[4].zone, std::string("Australia/Lord_Howe"));
    QCOMPARE(read.slot[7].zone, std::string("Asia/Kathmandu"));
    QVERIFY(read.slot[2].zone.empty());
}

QTEST_MAIN(ZoneCitiesTest)
#include "test_zone_cities.moc"
