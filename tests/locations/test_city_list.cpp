// The city list file against small crafted files: counts that are no counts, files that end
// early, records past the count, names with commas, quotes and Windows-1252 letters.

#include "locations/city_list.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

namespace {

// Ends each line with CR LF and, unlike cityFile, adds no count of its own, so a row can announce
// a count that does not match the records after it.
std::string fileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// The names are taken as UTF-8, so the comparisons also show that the reader turned a Windows-1252
// file into UTF-8.
QStringList namesOf(const CityList& list) {
    QStringList names;
    for (const CityRecord& city : list) {
        names << QString::fromStdString(city.name);
    }
    return names;
}

} // namespace

class CityListTest : public QObject {
    Q_OBJECT
private slots:
    void damagedFiles_data();
    void damagedFiles();
    void readsEveryField();
    void namesSurviveTheFile_data();
    void namesSurviveTheFile();
    void windows1252NamesReadAsTheirLetters();
    void defaultListFile();
    void missingFile();
    void writeReplacesTheFile();
};

// Each row is a file the reader has to report as not ok. readBefore holds the names it still hands
// over: none when the count itself is refused, otherwise the announced records that are complete.
void CityListTest::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("readBefore");
    const std::string london = "\"London\",0,0,0,0,1";
    const std::string paris = "\"Paris\",1,2,0,0,1";
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("count 0") << QByteArray::fromStdString(fileOf({"0", london})) << QStringList();
    QTest::newRow("negative count")
        << QByteArray::fromStdString(fileOf({"-2", london, paris})) << QStringList();
    QTest::newRow("count not a number")
        << QByteArray::fromStdString(fileOf({"two", london, paris})) << QStringList();
    // 40000 is past 32767, the largest signed 16-bit number, so the count is refused and London
    // after it is not read.
    QTest::newRow("count beyond 16 bits")
        << QByteArray::fromStdString(fileOf({"40000", london})) << QStringList();
    QTest::newRow("fewer records than announced")
        << QByteArray::fromStdString(fileOf({"3", london, paris}))
        << QStringList{"London", "Paris"};
    QTest::newRow("last record cut short")
        << QByteArray::fromStdString(fileOf({"2", london, "\"Paris\",1,2"}))
        << QStringList{"London"};
    // The bad item stands in the second record. That record is dropped as a whole, while London,
    // already complete, stays in the list.
    QTest::newRow("offset not a number")
        << QByteArray::fromStdString(fileOf({"2", london, "\"Paris\",one,2,0,0,1"}))
        << QStringList{"London"};
    QTest::newRow("rule beyond 16 bits")
        << QByteArray::fromStdString(fileOf({"2", london, "\"Paris\",1,2,0,0,99999"}))
        << QStringList{"London"};
    // What stands past the count is part of the user's list all the same (a count left behind
    // by hand), or damage: either way it is not the whole list.
    QTest::newRow("more records than announced")
        << QByteArray::fromStdString(fileOf({"1", london, paris})) << QStringList{"London"};
    QTest::newRow("garbage after the records")
        << QByteArray::fromStdString(fileOf({"1", london, "garbage, \"not a city"}))
        << QStringList{"London"};
    // London's six items use up the count of 1, and the 7 is left over on the same line. A
    // leftover is an error even when it is too short to make a record.
    QTest::newRow("one item past the last record")
        << QByteArray::fromStdString(fileOf({"1", london + ",7"})) << QStringList{"London"};
}

void CityListTest::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, readBefore);
    const CityListRead read = readCityListBytes(bytes.toStdString());
    // An error does not empty the list, so a caller has to look at ok() before taking the list for
    // the whole file.
    QVERIFY(!read.ok());
    QCOMPARE(namesOf(read.list), readBefore);
}

void CityListTest::readsEveryField() {
    // Items, not lines, are counted: the second record runs over two lines.
    const std::string bytes = fileOf({"3", "\"Caracas\",-4,-4,0,0,0", "\"Adelaide\",9.5,10.5,45934",
                                      "46116,3", "\"Santiago\",-4,-3,4111,4111,4111"});
    const CityListRead read = readCityListBytes(bytes);
    QVERIFY2(read.ok(), read.error.c_str());
    QCOMPARE(read.list.size(), std::size_t{3});
    // Adelaide's six items lie on two lines, and the line end after 45934 separates them as a
    // comma does.
    QCOMPARE(read.list[1], (CityRecord{"Adelaide", 9.5, 10.5, 45934, 46116, 3}));
    QCOMPARE(read.list[2], (CityRecord{"Santiago", -4, -3, 4111, 4111, 4111}));
    // An unsorted file stays in file order.
    QCOMPARE(namesOf(read.list), (QStringList{"Caracas", "Adelaide", "Santiago"}));
    // Empty lines after the last record, as an editor may leave them, hold nothing.
    const CityListRead trailing = readCityListBytes(bytes + "\r\n\r\n  \r\n");
    QVERIFY2(trailing.ok(), trailing.error.c_str());
    QCOMPARE(trailing.list, read.list);
}

void CityListTest::namesSurviveTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << QStringLiteral("Buenos Aires, Argentina");
    QTest::newRow("parenthesis") << QStringLiteral("Perth (WA), Australia");
    QTest::newRow("accents") << QStringLiteral("São Paulo, Brasil");
    QTest::newRow("umlaut and sharp s") << QStringLiteral("Zürich, Gießen");
    QTest::newRow("double quote") << QStringLiteral("The \"Big Apple\"");
    QTest::newRow("other scripts") << QStringLiteral("東京 / Москва / Αθήνα");
    QTest::newRow("leading and trailing spaces") << QStringLiteral("  Oslo  ");
    QTest::newRow("empty") << QString();
}

void CityListTest::namesSurviveTheFile() {
    QFETCH(QString, name);
    // The second city follows the odd name so that a name written with wrong quotes or commas
    // would shift its items and fail the comparison.
    const CityList list{{name.toStdString(), -3.5, -2.5, 45934.0, 46116.0, 3},
                        {"Kathmandu", 5.75, 5.75, 0, 0, 0}};
    const CityListRead read = readCityListBytes(cityListFileBytes(list));
    QVERIFY2(read.ok(), read.error.c_str());
    QCOMPARE(read.list, list);
}

void CityListTest::windows1252NamesReadAsTheirLetters() {
    // The bytes FC and E3, followed by plain letters, are not valid UTF-8, so a reader that took
    // this file for UTF-8 would lose both letters.
    const std::string bytes =
        fileOf({"2", "\"Z\xFCrich, Schweiz\",1,2,1,1,1", "\"S\xE3o Paulo\",-3,-3,0,0,0"});
    const CityListRead read = readCityListBytes(bytes);
    QVERIFY(read.ok());
    QCOMPARE(namesOf(read.list), (QStringList{"Zürich, Schweiz", "São Paulo"}));
    // Written back as UTF-8, the same letters.
    QCOMPARE(readCityListBytes(cityListFileBytes(read.list)).list, read.list);
}

void CityListTest::defaultListFile() {
    // London keeps its summer offset of 0 although its rule is European; readers ignore it.
    QCOMPARE(cityListFileBytes(defaultCityList()),
             fileOf({"2", "\"London\",0,0,0,0,1", "\"New York\",-5,0,0,0,2"}));
}

void CityListTest::missingFile() {
    QTemporaryDir dir;
    // The directory is new and empty, so the file cannot exist. Reading it gives an error and an
    // empty list, not an exception.
    const CityListRead read = readCityListFile(dir.filePath("orvant.dat").toStdString());
    QVERIFY(!read.ok());
    QVERIFY(read.list.empty());
}

void CityListTest::writeReplacesTheFile() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("orvant.dat").toStdString();
    CityList list = defaultCityList();
    QVERIFY(writeCityListFile(path, list).ok);
    // The second list is shorter on purpose: a write that left the old tail in place would leave
    // New York's record behind the new count of 1, and the read would then not be ok.
    list.pop_back();
    QVERIFY(writeCityListFile(path, list).ok);
    const CityListRead read = readCityListFile(path);
    QVERIFY(read.ok());
    QCOMPARE(read.list, list);
}

// The tests touch bytes and files but no widgets, so they run without an application object.
QTEST_APPLESS_MAIN(CityListTest)
#include "test_city_list.moc"
