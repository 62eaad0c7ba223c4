// Loading the city list with the user in the loop: a missing or damaged file, answered with OK
// or Cancel, and a file that cannot be written.

#include "location_fixture.h"
#include "locations/city_list_file.h"
#include "support/file_size_limit_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <cerrno>
#include <cstring>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kDamaged = QStringLiteral("Data File ORVANT.DAT not found or corrupted !\r\n\r\n"
                                        "Create ORVANT.DAT ?");
const std::string kDefaultFile = "2\r\n\"London\",0,0,0,0,1\r\n\"New York\",-5,0,0,0,2\r\n";

CityList citiesNamed(const QStringList& names) {
    CityList list;
    for (const QString& name : names) {
        list.push_back({name.toStdString(), 0, 0, 0, 0, 0});
    }
    return list;
}

QString notReplaced(const QString& path, const QString& why) {
    return "The file \"" + path + "\" is left as it was and not replaced in this run:\r\nit " + why;
}

} // namespace

class CityListFileTest : public QObject {
    Q_OBJECT
private slots:
    void damagedOrMissing_data();
    void damagedOrMissing();
    void goodFileAsksNothing();
    void defaultListThatCannotBeWritten();
    void saveAfterCancelKeepsDamagedFile_data();
    void saveAfterCancelKeepsDamagedFile();
    void unreadableFileSaysWhy();
    void chooserUpdatedInPlace_data();
    void chooserUpdatedInPlace();
};

void CityListFileTest::damagedOrMissing_data() {
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("offered");
    QByteArray short3 =
        QByteArray::fromStdString(cityFile({"\"Oslo\",1,2,0,0,1", "\"Lima\",-5,-5,0,0,0"}));
    short3[0] = '3'; // announces one record more than it holds
    QTest::newRow("missing, OK") << QByteArray() << true << QStringList{"London", "New York"};
    QTest::newRow("missing, Cancel") << QByteArray() << false << QStringList{};
    QTest::newRow("count 0, OK") << QByteArray("0\r\n\"Oslo\",1,2,0,0,1\r\n") << true
                                 << QStringList{"London", "New York"};
    QTest::newRow("negative count, Cancel")
        << QByteArray("-1\r\n\"Oslo\",1,2,0,0,1\r\n") << false << QStringList{};
    QTest::newRow("fewer records, OK") << short3 << true << QStringList{"London", "New York"};
    QTest::newRow("fewer records, Cancel") << short3 << false << QStringList{"Oslo", "Lima"};
    QByteArray long1 = short3;
    long1[0] = '1'; // the second record stands past the count
    QTest::newRow("more records, OK") << long1 << true << QStringList{"London", "New York"};
    QTest::newRow("more records, Cancel") << long1 << false << QStringList{"Oslo"};
}

void CityListFileTest::damagedOrMissing() {
    QFETCH(QByteArray, file);
    QFETCH(bool, ok);
    QFETCH(QStringList, offered);
    ProgramFixture f;
    if (!file.isEmpty()) {
        f.writeDataFile(kCityListFileName, file.toStdString());
    }
    f.platform.expectMessage(kDamaged, ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    CityList list;
    QComboBox chooser;
    loadCityList(*f.program, list, chooser);
    QVERIFY(f.platform.allExpectedShown());
    const MessageRequest& asked = f.platform.messages().front();
    QCOMPARE(asked.title, "ORVANT");
    QVERIFY(asked.buttons == MessageButtons::OkCancel);
    QVERIFY(asked.icon == MessageIcon::Question);
    // A damaged file's question says where OK keeps it.
    QCOMPARE(asked.text.contains("OK keeps the damaged file as \"" +
                                 f.dir.filePath("orvant.dat.damaged") + "\"."),
             !file.isEmpty());
    QCOMPARE(chooserNames(chooser), offered);
    QCOMPARE(chooser.currentIndex(), -1);
    QCOMPARE(static_cast<qsizetype>(list.size()), offered.size());
    if (ok) {
        QCOMPARE(f.readDataFile(kCityListFileName), kDefaultFile);
        QCOMPARE(list, defaultCityList());
    } else {
        // Nothing is written and the damaged file stays as it was.
        QCOMPARE(f.dataFileExists(kCityListFileName), !file.isEmpty());
        QCOMPARE(QByteArray::fromStdString(f.readDataFile(kCityListFileName)), file);
    }
    // What was there before the defaults is kept aside; a missing file leaves nothing to keep.
    const bool kept = ok && !file.isEmpty();
    QCOMPARE(f.dataFileExists("orvant.dat.damaged"), kept);
    if (kept) {
        QCOMPARE(QByteArray::fromStdString(f.readDataFile("orvant.dat.damaged")), file);
    }
}

void CityListFileTest::goodFileAsksNothing() {
    ProgramFixture f;
    const std::string file = cityFile({"\"Zagreb\",1,2,0,0,1", "\"Athens\",2,3,0,0,1"});
    f.writeDataFile(kCityListFileName, file);
    CityList list;
    QComboBox chooser;
    chooser.addItem(QStringLiteral("left over"));
    loadCityList(*f.program, list, chooser);
    QVERIFY(f.platform.messages().empty());
    QCOMPARE(chooserNames(chooser), (QStringList{"Zagreb", "Athens"})); // file order
    QCOMPARE(f.readDataFile(kCityListFileName), file);
}

void CityListFileTest::defaultListThatCannotBeWritten() {
    ProgramFixture f;
    f.program->files.dir = f.dir.filePath(QStringLiteral("gone"));
    f.platform.expectMessage(kDamaged, MessageAnswer::Ok);
    f.platform.expectMessage(QStringLiteral("could not be written"), MessageAnswer::Ok);
    CityList list;
    QComboBox chooser;
    loadCityList(*f.program, list, chooser);
    QVERIFY(f.platform.allExpectedShown());
    const QString shown = f.platform.messages().back().text;
    QVERIFY2(shown.contains(QStringLiteral("gone/orvant.dat")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("No such file")), qPrintable(shown));
    // The list to pick from is there all the same.
    QCOMPARE(chooserNames(chooser), (QStringList{"London", "New York"}));
}

void CityListFileTest::saveAfterCancelKeepsDamagedFile_data() {
    QTest::addColumn<bool>("noRoom");
    QTest::newRow("kept before the first save") << false;
    QTest::newRow("cannot be kept: every save refused") << true;
}

// After Cancel the editor goes on with the records read before the damage; its next command
// saves that list, which must not cost the user the rest of the file.
void CityListFileTest::saveAfterCancelKeepsDamagedFile() {
    QFETCH(bool, noRoom);
    ProgramFixture f;
    std::string damaged = cityFile({"\"Oslo\",1,2,0,0,1", "\"Lima\",-5,-5,0,0,0"});
    damaged[0] = '3';
    damaged += "\"Perth\",8,x\r\n";
    f.writeDataFile(kCityListFileName, damaged);
    f.platform.expectMessage(kDamaged, MessageAnswer::Cancel);
    CityList list;
    QComboBox chooser;
    loadCityList(*f.program, list, chooser);
    QCOMPARE(chooserNames(chooser), (QStringList{"Oslo", "Lima"}));

    list.erase(list.begin()); // what a command does before it saves
    if (noRoom) {
        const QString path = f.dir.filePath(kCityListFileName);
        f.platform.expectMessage(notReplaced(path, "could not be kept"), MessageAnswer::Ok);
        {
            FileSizeLimit limit(8); // the copy cannot be written
            QVERIFY(!saveCityList(*f.program, list));
        }
        f.platform.expectMessage(notReplaced(path, "could not be kept"), MessageAnswer::Ok);
        QVERIFY(!saveCityList(*f.program, list));
        QVERIFY(f.platform.allExpectedShown());
        QCOMPARE(f.readDataFile(kCityListFileName), damaged);
        return;
    }
    QVERIFY(saveCityList(*f.program, list));
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.readDataFile("orvant.dat.damaged"), damaged);
    QCOMPARE(f.readDataFile(kCityListFileName), cityFile({"\"Lima\",-5,-5,0,0,0"}));
    // Kept once: a second command does not overwrite the kept copy with the new list.
    QVERIFY(saveCityList(*f.program, list));
    QCOMPARE(f.readDataFile("orvant.dat.damaged"), damaged);
}

// Root reads any file, so "cannot be read" is shown here with a directory in the file's place.
void CityListFileTest::unreadableFileSaysWhy() {
    ProgramFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(kCityListFileName));
    const QString path = f.dir.filePath(kCityListFileName);
    f.platform.expectMessage(kDamaged, MessageAnswer::Ok);
    f.platform.expectMessage(notReplaced(path, "could not be read"), MessageAnswer::Ok);
    CityList list;
    QComboBox chooser;
    loadCityList(*f.program, list, chooser);
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.messages().front().text,
             kDamaged + "\r\n\r\n\"" + path + "\" cannot be read: not a regular file");
    QCOMPARE(chooserNames(chooser), (QStringList{"London", "New York"}));
    QVERIFY(QFileInfo(path).isDir());
}

void CityListFileTest::chooserUpdatedInPlace_data() {
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("editable");
    // Items at the start and at the end that must not be made again.
    QTest::addColumn<int>("untouched");
    QTest::addColumn<int>("untouchedAtEnd");
    const QStringList abcd{"A", "B", "C", "D"};
    QTest::newRow("one added in the middle")
        << abcd << QStringList{"A", "B", "b", "C", "D"} << true << 2 << 2;
    QTest::newRow("one added first")
        << abcd << QStringList{"0", "A", "B", "C", "D"} << true << 0 << 4;
    QTest::newRow("one added last")
        << abcd << QStringList{"A", "B", "C", "D", "E"} << false << 4 << 0;
    QTest::newRow("one taken out") << abcd << QStringList{"A", "C", "D"} << true << 1 << 2;
    QTest::newRow("one moved") << abcd << QStringList{"B", "C", "A", "D"} << true << 0 << 1;
    QTest::newRow("a name twice, added again")
        << QStringList{"A", "B", "B", "C"} << QStringList{"A", "B", "B", "B", "C"} << true << 3
        << 1;
    QTest::newRow("a name twice, one taken out")
        << QStringList{"B", "B"} << QStringList{"B"} << false << 1 << 0;
    QTest::newRow("the same") << abcd << abcd << true << 4 << 0;
    QTest::newRow("all new") << abcd << QStringList{"W", "X"} << false << 0 << 0;
    QTest::newRow("from nothing") << QStringList{} << abcd << true << 0 << 0;
    QTest::newRow("to nothing") << abcd << QStringList{} << true << 0 << 0;
}

// The chooser ends up with the new names and nothing selected, as a refill leaves it; the
// items before the change are not made again.
void CityListFileTest::chooserUpdatedInPlace() {
    QFETCH(QStringList, shown);
    QFETCH(QStringList, after);
    QFETCH(bool, editable);
    QFETCH(int, untouched);
    QFETCH(int, untouchedAtEnd);
    QComboBox chooser;
    chooser.setEditable(editable);
    chooser.addItems(shown);
    for (int i = 0; i < chooser.count(); ++i) {
        chooser.setItemData(i, i, Qt::UserRole); // a mark a refill would lose
    }
    if (editable) {
        // A name typed, nothing picked: the text goes all the same.
        chooser.setCurrentIndex(-1);
        chooser.setEditText(QStringLiteral("typed"));
        QCOMPARE(chooser.currentText(), QStringLiteral("typed"));
    } else if (!shown.isEmpty()) {
        chooser.setCurrentIndex(static_cast<int>(shown.size()) - 1);
    }
    int indexSignals = 0;
    connect(&chooser, &QComboBox::currentIndexChanged, this, [&indexSignals] { ++indexSignals; });
    updateChooser(chooser, citiesNamed(shown), citiesNamed(after));
    QCOMPARE(chooserNames(chooser), after);
    QCOMPARE(chooser.currentIndex(), -1);
    QCOMPARE(chooser.currentText(), QString());
    QCOMPARE(indexSignals, 0);
    for (int i = 0; i < untouched; ++i) {
        QCOMPARE(chooser.itemData(i, Qt::UserRole), QVariant(i));
    }
    for (int k = 1; k <= untouchedAtEnd; ++k) {
        QCOMPARE(chooser.itemData(chooser.count() - k, Qt::UserRole),
                 QVariant(static_cast<int>(shown.size()) - k));
    }

    // A chooser that does not show the list it is said to show is filled anew.
    QComboBox other;
    other.addItems({"X"});
    updateChooser(other, citiesNamed(shown), citiesNamed(after));
    QCOMPARE(chooserNames(other), after);
    QCOMPARE(other.currentIndex(), -1);
}

QTEST_MAIN(CityListFileTest)
#include "test_city_list_file.moc"
