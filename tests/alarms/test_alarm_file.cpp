// The alarm file: what it holds, that every text survives it, and which files count as damaged.

#include "alarms/alarm_file.h"
#include "alarms/alarm_table.h"
#include "storage/data_file_read.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

namespace {

// Builds a record whose times, offsets and texts follow from `id`, so that a mixed-up record shows
// in a comparison. sample(2) is 3 March 2027, 02:02, at offset 3.5, with its GMT moment 3.5 hours
// earlier. From id 1 to 11 the month rises with the id, so these samples are already in GMT order
// when they are read back.
AlarmRecord sample(int id) {
    AlarmRecord r;
    r.alarmTime = makeDateTime(2027, 1 + id % 12, 1 + id % 28, id % 24, id % 60, 0);
    r.alarmOffset = 5.5 - id;
    r.gmtTime = r.alarmTime - r.alarmOffset / 24;
    r.locationName = "Place " + std::to_string(id);
    r.standardOffset = 5.5 - id;
    r.summerOffset = 6.5 - id;
    r.dstStart = makeDate(2027, 3, 28);
    r.dstEnd = makeDate(2027, 10, 31);
    // One sample has a rule number of several digits, the others have 1.
    r.dstRule = static_cast<std::int16_t>(id == 2 ? 4521 : 1);
    r.message = "Message " + std::to_string(id);
    return r;
}

// Alarms are counted from 1 in the table: the first record goes to table[1] and slot 0 holds no
// alarm. The room must be made before the loop, since assigning by index does not enlarge the
// table.
AlarmState stateOf(std::vector<AlarmRecord> records) {
    AlarmState a;
    a.alarmCount = static_cast<std::int16_t>(records.size());
    makeAlarmRoom(a, a.alarmCount);
    for (std::size_t i = 0; i < records.size(); ++i) {
        a.table[i + 1] = std::move(records[i]);
    }
    return a;
}

} // namespace

class TestAlarmFile : public QObject {
    Q_OBJECT
private slots:
    void layoutOfTheFile();
    void textsSurviveUnchanged_data();
    void textsSurviveUnchanged();
    void emptyTable();
    void damagedFiles_data();
    void damagedFiles();
    void writtenFileReadsBack();
    void readInGmtOrder();
};

void TestAlarmFile::layoutOfTheFile() {
    AlarmRecord r;
    r.alarmTime = makeDateTime(2027, 7, 15, 14, 0, 0);
    r.locationName = "New York";
    r.alarmOffset = -4;
    r.gmtTime = r.alarmTime + 4.0 / 24;
    r.standardOffset = -5;
    r.summerOffset = -4;
    r.dstStart = makeDate(2027, 3, 14);
    r.dstEnd = makeDate(2027, 11, 7);
    r.dstRule = 2;
    r.message = "Call";
    // The count has a line of its own, then each alarm has one line ending in CR LF, with its
    // texts in quotes. Moments are day numbers with the clock time as a fraction: 14:00 is 14 / 24
    // = 0.58333, and four hours later, in GMT, it is 0.75.
    const std::string bytes = alarmFileBytes(stateOf({r}));
    QCOMPARE(bytes, std::string("1\r\n"
                                "46583.583333333336,\"New York\",46583.75,-4,-5,-4,46460,46698,2,"
                                "\"Call\"\r\n"));
    AlarmState back;
    readAlarmBytes(bytes, back);
    QCOMPARE(back.alarmCount, 1);
    QCOMPARE(back.table[1], r);
    QCOMPARE(back.table.size(), std::size_t{1 + 1});
}

void TestAlarmFile::textsSurviveUnchanged_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("line breaks") << "Oslo"
                                 << "first line\nsecond line\n\nfourth";
    QTest::newRow("quotes and commas") << "\"Big\" Apple, NY"
                                       << "say \"now\", then \"later\"";
    QTest::newRow("any characters") << QString::fromUtf8("São Paulo \\ 東京 ✓ 100%")
                                    << QString::fromUtf8("Ünïcödé\ttab, ’curly’ «quotes»");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("carriage returns") << "a\r\nb"
                                      << "c\rd";
}

void TestAlarmFile::textsSurviveUnchanged() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // The record under test keeps the times of sample(3), so reading in GMT order leaves it third.
    // The two plain alarms before it show whether its quotes or line breaks disturb their
    // neighbours.
    AlarmRecord r = sample(3);
    r.locationName = name.toStdString();
    r.message = message.toStdString();
    AlarmState back;
    readAlarmBytes(alarmFileBytes(stateOf({sample(1), sample(2), r})), back);
    QCOMPARE(back.alarmCount, 3);
    // A line break is read back as '\n', whatever form it was typed in.
    std::string expectedName = r.locationName;
    std::string expectedMessage = r.message;
    for (std::string* text : {&expectedName, &expectedMessage}) {
        QString normal = QString::fromStdString(*text);
        // The pair has to be replaced before the single '\r'. The other way round "a\r\nb" would
        // become "a\n\nb", with one line break too many.
        normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
        *text = normal.toStdString();
    }
    QCOMPARE(back.table[3].locationName, expectedName);
    QCOMPARE(back.table[3].message, expectedMessage);
    QCOMPARE(back.table[1], sample(1));
    QCOMPARE(back.table[2], sample(2));
}

void TestAlarmFile::emptyTable() {
    QCOMPARE(alarmFileBytes(AlarmState{}), std::string("0\r\n"));
    AlarmState back;
    // A count left over from earlier must be overwritten by the 0 in the file.
    back.alarmCount = 7;
    readAlarmBytes("0\r\n", back);
    QCOMPARE(back.alarmCount, 0);
    QCOMPARE(back.table.size(), std::size_t{1});
}

void TestAlarmFile::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const std::string good = alarmFileBytes(stateOf({sample(1), sample(2)}));
    // The search starts before the final line end and so finds the one before it. The result is
    // the count line and the first alarm's line, including its CR LF.
    const std::string firstLines = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
    QTest::newRow("empty file") << QByteArray();
    // The count of `good` is the single digit 2, so dropping one character and putting another
    // digit in front changes the promise and leaves the alarm lines as they were.
    QTest::newRow("fewer lines than promised") << "3" + QByteArray::fromStdString(good.substr(1));
    QTest::newRow("more lines than promised") << "1" + QByteArray::fromStdString(good.substr(1));
    QTest::newRow("no count, but alarms") << "0" + QByteArray::fromStdString(good.substr(1));
    // Only three of the ten fields are there, and the line end is missing.
    QTest::newRow("last line cut short")
        << QByteArray::fromStdString(firstLines + "46583.5,\"x\",1");
    QTest::newRow("text for a number") << QByteArray("1\r\n\"soon\",\"x\",1,1,1,1,1,1,1,\"m\"\r\n");
    // The rule is held in 16 bits with a sign, so 32767 is the largest that fits. The other nine
    // fields are well formed.
    QTest::newRow("rule out of range")
        << QByteArray("1\r\n46583.5,\"x\",46583.5,0,0,0,0,0,40000,\"m\"\r\n");
    QTest::newRow("negative count") << QByteArray("-1\r\n");
    QTest::newRow("count not a number") << QByteArray("\"two\"\r\n");
    // An alarm whose time is not after the calendar's start never falls due, and no
    // compaction would ever take it out of the file.
    const auto withSecondTime = [](SerialDate alarmTime) {
        // The GMT moment is moved along with the alarm time, so the two still agree and the time
        // itself is the only thing to object to. The alarm before it is a good one, so one bad
        // line must be enough to refuse the whole file.
        AlarmRecord late = sample(2);
        late.alarmTime = alarmTime;
        late.gmtTime = alarmTime - late.alarmOffset / 24;
        return QByteArray::fromStdString(alarmFileBytes(stateOf({sample(1), late})));
    };
    QTest::newRow("negative alarm time") << withSecondTime(-1.25);
    QTest::newRow("zero alarm time") << withSecondTime(0);
    QTest::newRow("alarm time in the year 0") << withSecondTime(makeDateTime(0, 6, 1, 8, 0, 0));
}

// The reader must throw RecordReadError itself, as another exception type fails the test. It may
// change the caller's state only once the whole file has been accepted, or an alarm already in
// memory would be lost to a damaged file.
void TestAlarmFile::damagedFiles() {
    QFETCH(QByteArray, bytes);
    AlarmState a = stateOf({sample(5)});
    const AlarmState before = a;
    QVERIFY_THROWS_EXCEPTION(RecordReadError, readAlarmBytes(bytes.toStdString(), a));
    // A failed read leaves what was in memory.
    QCOMPARE(a.alarmCount, before.alarmCount);
    QVERIFY(a.table == before.table);
}

// Written and read as the program writes and reads its data files.
void TestAlarmFile::writtenFileReadsBack() {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("orvant.alm")).toStdString();
    // The bytes go through a real file here, so a change to line ends or characters on the way to
    // the disk or back would show.
    QVERIFY(writeFileAtomically(path, alarmFileBytes(stateOf({sample(1), sample(2)}))).ok);
    const ReadResult file = readDataFileBytes(path);
    QVERIFY2(file.ok, file.reason.c_str());
    AlarmState a;
    readAlarmBytes(file.bytes, a);
    QCOMPARE(a.alarmCount, std::int16_t{2});
    QCOMPARE(a.table[1], sample(1));
    QCOMPARE(a.table[2], sample(2));
}

// A file written out of order (by hand, or by another program) is read in the order of the
// GMT moments, equal moments in file order.
void TestAlarmFile::readInGmtOrder() {
    // Only the GMT moment is replaced. The alarm times still rise from id 1 to id 6, so sorting by
    // them instead would give a different order from the expected one.
    const auto at = [](int id, SerialDate gmt) {
        AlarmRecord r = sample(id);
        r.gmtTime = gmt;
        return r;
    };
    const SerialDate day = makeDate(2027, 3, 1);
    const std::string bytes =
        alarmFileBytes(stateOf({at(1, day + 6), at(2, day + 0.25), at(3, day + 6), at(4, day + 0.5),
                                at(5, day + 0.25), at(6, day + 1)}));
    AlarmState a;
    readAlarmBytes(bytes, a);
    QCOMPARE(a.alarmCount, 6);
    // Alarms 2 and 5 share day + 0.25, and 1 and 3 share day + 6. Each pair must keep its file
    // order, so the sort has to be a stable one.
    const std::vector<std::string> expected = {"Message 2", "Message 5", "Message 4",
                                               "Message 6", "Message 1", "Message 3"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(a.table[i + 1].message, expected[i]);
    }
    QCOMPARE(a.table[1], at(2, day + 0.25)); // every field moves with its alarm
    QCOMPARE(a.table.size(), std::size_t{1 + 6});
}

// No application object is created, as nothing here opens a window. The include below is needed
// because a class with Q_OBJECT is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestAlarmFile)
#include "test_alarm_file.moc"
