// The files of the zones that rows, clocks and cities follow: their bytes, held against the
// text written out by hand, and the damage each reader refuses without touching what it fills.

#include "locations/city_zones_file.h"
#include "storage/record_line.h"
#include "storage/slot_zones_file.h"
#include "support/printable_bytes.h"

#include <QTest>

using namespace orvant;

namespace {

// Ends every line with CR LF, the last one too, so the result can be compared with a whole file.
// An empty list gives no bytes.
QByteArray lines(const QStringList& each) {
    QByteArray bytes;
    for (const QString& line : each) {
        bytes += line.toUtf8() + "\r\n";
    }
    return bytes;
}

// Fills up with empty zones to the full number of slots, so a damage row differs from a good file
// only in the lines it passes in.
QByteArray twentySlotLines(const QStringList& first) {
    QStringList all = first;
    while (all.size() < kSlotCount) {
        all << QStringLiteral("\"\"");
    }
    return lines(all);
}

} // namespace

class TestZoneFiles : public QObject {
    Q_OBJECT
private slots:
    void slotZonesBytes();
    void slotZonesDamage_data();
    void slotZonesDamage();
    void cityZonesBytes();
    void cityZonesGoToCitiesByName();
    void cityZonesDamage_data();
    void cityZonesDamage();
    void insertedEntriesKeepTheirZones_data();
    void insertedEntriesKeepTheirZones();
};

void TestZoneFiles::slotZonesBytes() {
    // The slots not set here start with an empty zone, which the expected text shows as a pair of
    // quotes.
    SlotTable table;
    table.slot[0].zone = "Europe/Berlin";
    table.slot[2].zone = "America/Argentina/Buenos_Aires";
    table.slot[19].zone = "Etc/GMT+5";
    // The line's place is the slot's number, so a slot without a zone still needs its line.
    // Leaving one out would shift the zones after it.
    const QByteArray expected = lines({"\"Europe/Berlin\"",
                                       "\"\"",
                                       "\"America/Argentina/Buenos_Aires\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"\"",
                                       "\"Etc/GMT+5\""});
    QCOMPARE(toBytes(slotZonesFileBytes(table)), expected);

    SlotTable read;
    read.slot[1].zone = "Asia/Tokyo"; // replaced by the file's empty line
    readSlotZonesBytes(toStd(expected), read);
    // Comparing all slots, not just the three that were set, also shows that slot 1 lost its old
    // zone.
    for (int i = 0; i < kSlotCount; ++i) {
        QCOMPARE(read.slot[i].zone, table.slot[i].zone);
    }
}

void TestZoneFiles::slotZonesDamage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QStringList nineteen;
    for (int i = 0; i < kSlotCount - 1; ++i) {
        nineteen << "\"\"";
    }
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("nineteen lines") << lines(nineteen);
    // Twenty good lines and one more: the number of lines must match exactly, even if the surplus
    // line is empty.
    QTest::newRow("twenty-one lines") << twentySlotLines({}) + "\"\"\r\n";
    // The bad zone is in the first line and the rest are valid, so nothing else in the file can
    // cause the refusal. The rows below work the same way.
    QTest::newRow("out of the zone folder") << twentySlotLines({"\"../../etc/passwd\""});
    QTest::newRow("an absolute path") << twentySlotLines({"\"/etc/localtime\""});
    QTest::newRow("an empty part") << twentySlotLines({"\"Europe//Berlin\""});
    QTest::newRow("a hidden file") << twentySlotLines({"\"Europe/.Berlin\""});
    QTest::newRow("a space") << twentySlotLines({"\"Europe/Ber lin\""});
    // The name is made of plain letters, so its length of 65 is all that is wrong with it.
    QTest::newRow("too long") << twentySlotLines({"\"" + QString(65, 'A') + "\""});
}

void TestZoneFiles::slotZonesDamage() {
    QFETCH(QByteArray, bytes);
    SlotTable table;
    table.slot[0].zone = "Europe/Berlin";
    table.slot[5].zone = "Asia/Tokyo";
    QVERIFY_THROWS_EXCEPTION(RecordReadError, readSlotZonesBytes(toStd(bytes), table));
    // A reader that filled the table as it went would have blanked slots 0 and 5 by the time it
    // missed the twentieth line of the "nineteen lines" row.
    QCOMPARE(table.slot[0].zone, std::string("Europe/Berlin"));
    QCOMPARE(table.slot[5].zone, std::string("Asia/Tokyo"));
    QVERIFY(table.slot[1].zone.empty());
}

void TestZoneFiles::cityZonesBytes() {
    CityList list(3);
    list[0] = {"Berlin, Germany", 1, 2, 0, 0, 1, "Europe/Berlin"};
    list[1] = {"My place", 3, 3, 0, 0, 0, ""};
    list[2] = {"Zürich, Switzerland", 1, 2, 0, 0, 1, "Europe/Zurich"};
    // The count is 2 for three cities because one without a zone is not written. The comma in a
    // name needs no escape, as it stands inside the quotes.
    QCOMPARE(toBytes(cityZonesFileBytes(list)),
             lines({"2", "\"Berlin, Germany\",\"Europe/Berlin\"",
                    QString::fromUtf8("\"Zürich, Switzerland\",\"Europe/Zurich\"")}));
    QCOMPARE(toBytes(cityZonesFileBytes(CityList{})), lines({"0"}));
}

void TestZoneFiles::cityZonesGoToCitiesByName() {
    // Two cities of one name take the file's lines of that name in order; a line naming no
    // city is left out; a city the file does not name stays hand-made.
    CityList list(4);
    list[0].name = "Springfield";
    list[1].name = "Berlin";
    list[2].name = "Springfield";
    list[3].name = "Hand-made";
    // The count of 4 includes the line for "Gone". The first Springfield line goes to list[0] and
    // the second to list[2], although another city stands between them.
    readCityZonesBytes(
        toStd(lines({"4", "\"Springfield\",\"America/Chicago\"", "\"Gone\",\"Asia/Tokyo\"",
                     "\"Springfield\",\"America/New_York\"", "\"Berlin\",\"Europe/Berlin\""})),
        list);
    QCOMPARE(list[0].zone, std::string("America/Chicago"));
    QCOMPARE(list[1].zone, std::string("Europe/Berlin"));
    QCOMPARE(list[2].zone, std::string("America/New_York"));
    QVERIFY(list[3].zone.empty());
    // And back: what was read is what is written.
    CityList again(4);
    // Only names are copied, so each zone in the second list must have come through the file.
    for (std::size_t i = 0; i < list.size(); ++i) {
        again[i].name = list[i].name;
    }
    readCityZonesBytes(cityZonesFileBytes(list), again);
    QVERIFY(again == list);
}

void TestZoneFiles::cityZonesDamage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("fewer lines than the count") << lines({"2", "\"Berlin\",\"Europe/Berlin\""});
    // The count binds in both directions: a line beyond it is damage, not something to skip.
    QTest::newRow("more lines than the count") << lines({"0", "\"Berlin\",\"Europe/Berlin\""});
    QTest::newRow("a negative count") << lines({"-1"});
    QTest::newRow("no zone") << lines({"1", "\"Berlin\""});
    QTest::newRow("out of the zone folder") << lines({"1", "\"Berlin\",\"../secret\""});
    // An empty zone is valid in the slot file but not here, where the writer leaves out cities
    // that have none.
    QTest::newRow("an empty zone") << lines({"1", "\"Berlin\",\"\""});
}

void TestZoneFiles::cityZonesDamage() {
    QFETCH(QByteArray, bytes);
    CityList list(1);
    // The name matches the one in the damaged rows, so a reader that assigned a zone before it had
    // checked everything would be caught by the last line.
    list[0].name = "Berlin";
    QVERIFY_THROWS_EXCEPTION(RecordReadError, readCityZonesBytes(toStd(bytes), list));
    QVERIFY(list[0].zone.empty());
}

// Lets both types serve as columns of the table below. The macro belongs outside any namespace and
// before the first such use.
Q_DECLARE_METATYPE(orvant::CityList)
Q_DECLARE_METATYPE(orvant::CityRecord)

void TestZoneFiles::insertedEntriesKeepTheirZones_data() {
    QTest::addColumn<CityList>("list");
    QTest::addColumn<CityRecord>("entry");
    QTest::addColumn<QStringList>("order"); // names, "+" after a name for one that follows a zone
    const CityRecord berlinZone{"Berlin", 1, 2, 0, 0, 1, "Europe/Berlin"};
    const CityRecord berlinHand{"Berlin", 5, 5, 0, 0, 0, ""};
    const CityRecord athens{"Athens", 2, 3, 0, 0, 1, ""};
    const CityRecord cairo{"Cairo", 2, 3, 0, 0, 0, "Africa/Cairo"};
    // The file gives its lines to equal names in order. If the hand-made Berlin stood first, it
    // would take the line written for the other one, so the entry with the zone has to come first.
    QTest::newRow("hand-made after the zone of its name")
        << CityList{athens, berlinZone, cairo} << berlinHand
        << QStringList{"Athens", "Berlin+", "Berlin", "Cairo+"};
    // The names in the file are matched exactly: "berlin" comes first but must not take the line
    // for "Berlin". The new entry has to go past both.
    QTest::newRow("hand-made past a name equal but for case")
        << CityList{{"berlin", 0, 0, 0, 0, 0, ""}, berlinZone} << berlinHand
        << QStringList{"berlin", "Berlin+", "Berlin"};
    QTest::newRow("a zone before the hand-made of its name")
        << CityList{athens, berlinHand} << berlinZone << QStringList{"Athens", "Berlin+", "Berlin"};
    // Neither Berlin has a zone, so the file holds no line that one could take from the other.
    QTest::newRow("hand-made among hand-made, before an equal name")
        << CityList{berlinHand, cairo} << CityRecord{"Berlin", 7, 7, 0, 0, 0, ""}
        << QStringList{"Berlin", "Berlin", "Cairo+"};
}

void TestZoneFiles::insertedEntriesKeepTheirZones() {
    QFETCH(CityList, list);
    QFETCH(CityRecord, entry);
    QFETCH(QStringList, order);
    // The returned index is where the entry now stands, which the next line confirms.
    const std::size_t at = insertKeepingZones(list, entry);
    QCOMPARE(list[at], entry);
    QStringList names;
    for (const CityRecord& city : list) {
        names << QString::fromStdString(city.name) + (city.zone.empty() ? "" : "+");
    }
    QCOMPARE(names, order);
    // Through the file, every entry gets back the zone it had: none goes to a hand-made one.
    CityList read = list;
    // With the zones cleared, only the file can restore them, and a zone given to the wrong entry
    // of a repeated name shows in the final comparison.
    for (CityRecord& city : read) {
        city.zone.clear();
    }
    readCityZonesBytes(cityZonesFileBytes(list), read);
    QVERIFY(read == list);
}

QTEST_APPLESS_MAIN(TestZoneFiles)
#include "test_zone_files.moc"
