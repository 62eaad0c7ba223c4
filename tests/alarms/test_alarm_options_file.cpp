// "orvant.alm.options": its bytes, held against the file as written out by hand, what a reader
// takes for damage, and which alarm each line belongs to.

#include "alarms/alarm_options_file.h"
#include "storage/record_line.h"
#include "support/printable_bytes.h"

#include <QTest>

using namespace orvant;

namespace {

// The wall time doubles as the GMT time, with no offset worked out: these tests tell alarms apart
// by time, location and message alone.
AlarmRecord alarm(SerialDate time, const std::string& name, const std::string& message) {
    AlarmRecord r;
    r.alarmTime = time;
    r.locationName = name;
    r.message = message;
    r.gmtTime = time;
    return r;
}

// Must stay equal, field for field, to the line in kWeekdayFile: bytes() writes this value and
// readsBack() parses that text, so a change to one needs the other.
AlarmOptions weekdayLine() {
    AlarmOptions o;
    o.alarmTime = 46392.375; // 5 Jan 2027 09:00
    o.locationName = "New York";
    o.message = "Stand-up\n\"daily\"";
    // The weekday mask stays 0 because the kind itself means Monday to Friday; 5 and 1 are the day
    // and month of the alarm's own date.
    o.repeat = {RepeatKind::Weekdays, 0, 5, 1};
    o.sound = {SoundKind::File, "/home/me/gong.wav", 40};
    return o;
}

// A raw line break or quote in the message would break the record, so they are stored as U+2028
// and U+FF02 in UTF-8. The literal is split before "daily" because a hex escape takes every hex
// digit after it: \x82 would swallow the "da".
const QByteArray kWeekdayFile = "1\r\n"
                                "46392.375,\"New York\",\"Stand-up\xe2\x80\xa8\xef\xbc\x82"
                                "daily\xef\xbc\x82\",2,0,5,1,3,\"/home/me/gong.wav\",40\r\n";

} // namespace

class TestAlarmOptionsFile : public QObject {
    Q_OBJECT
private slots:
    void bytes();
    void readsBack();
    void damage_data();
    void damage();
    void belongsTo_data();
    void belongsTo();
    void keptForTheTable();
};

void TestAlarmOptionsFile::bytes() {
    QCOMPARE(toBytes(alarmOptionsFileBytes({weekdayLine()})), kWeekdayFile);
    QCOMPARE(toBytes(alarmOptionsFileBytes({})), QByteArray("0\r\n"));
}

// The size is compared first, and a failed QCOMPARE leaves the function, so front() is not reached
// on an empty result.
void TestAlarmOptionsFile::readsBack() {
    const std::vector<AlarmOptions> read = readAlarmOptionsBytes(toStd(kWeekdayFile));
    QCOMPARE(read.size(), std::size_t{1});
    QVERIFY(read.front() == weekdayLine());
}

void TestAlarmOptionsFile::damage_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The sound start of a line: time, location, message. Each row adds repeat kind, weekday mask,
    // day, month, sound kind, path and volume, with one thing spoiled.
    const QByteArray line = "46392.375,\"A\",\"m\",";
    QTest::newRow("a count past the lines")
        << QByteArray("2\r\n" + line + "1,0,1,1,0,\"\",100\r\n");
    QTest::newRow("lines past the count") << QByteArray("0\r\n" + line + "1,0,1,1,0,\"\",100\r\n");
    QTest::newRow("a negative count") << QByteArray("-1\r\n");
    QTest::newRow("a repeat no alarm has") << QByteArray("1\r\n" + line + "8,0,1,1,0,\"\",100\r\n");
    // Sunday is bit 64, so 128 is the first bit that stands for no day.
    QTest::newRow("a weekday past Sunday")
        << QByteArray("1\r\n" + line + "3,128,1,1,0,\"\",100\r\n");
    QTest::newRow("day 0") << QByteArray("1\r\n" + line + "5,0,0,1,0,\"\",100\r\n");
    QTest::newRow("day 32") << QByteArray("1\r\n" + line + "5,0,32,1,0,\"\",100\r\n");
    QTest::newRow("month 13") << QByteArray("1\r\n" + line + "7,0,1,13,0,\"\",100\r\n");
    QTest::newRow("a sound no alarm has") << QByteArray("1\r\n" + line + "1,0,1,1,4,\"\",100\r\n");
    QTest::newRow("a volume above full") << QByteArray("1\r\n" + line + "1,0,1,1,0,\"\",101\r\n");
    QTest::newRow("a negative volume") << QByteArray("1\r\n" + line + "1,0,1,1,0,\"\",-1\r\n");
    // Written out in full because the shared start already holds a valid time.
    QTest::newRow("no alarm time") << QByteArray("1\r\n0,\"A\",\"m\",1,0,1,1,0,\"\",100\r\n");
    // Stops after the day, so the month and all the sound fields are missing.
    QTest::newRow("a line cut short") << QByteArray("1\r\n" + line + "1,0,1\r\n");
}

void TestAlarmOptionsFile::damage() {
    QFETCH(QByteArray, bytes);
    QVERIFY_THROWS_EXCEPTION(RecordReadError, readAlarmOptionsBytes(toStd(bytes)));
}

void TestAlarmOptionsFile::belongsTo_data() {
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("belongs");
    QTest::newRow("the same alarm") << 46392.375 << "New York"
                                    << "Stand-up\n\"daily\"" << true;
    // A fifth of a second off must still match, so times cannot be compared for exact equality.
    QTest::newRow("the same second, read back rounded") << 46392.375 + 0.2 / 86400 << "New York"
                                                        << "Stand-up\n\"daily\"" << true;
    QTest::newRow("a minute later") << 46392.375 + 60.0 / 86400 << "New York"
                                    << "Stand-up\n\"daily\"" << false;
    QTest::newRow("another location") << 46392.375 << "Newark"
                                      << "Stand-up\n\"daily\"" << false;
    // The start of the stored message, so matching by prefix would wrongly pass.
    QTest::newRow("another message") << 46392.375 << "New York"
                                     << "Stand-up" << false;
}

void TestAlarmOptionsFile::belongsTo() {
    QFETCH(double, time);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, belongs);
    QCOMPARE(optionsBelongTo(weekdayLine(), alarm(time, name.toStdString(), message.toStdString())),
             belongs);
}

// Each alarm of the table keeps its line, in table order; lines of alarms gone are dropped, and
// two alarms alike in all three keep one line each.
void TestAlarmOptionsFile::keptForTheTable() {
    AlarmOptions a = weekdayLine();
    AlarmOptions b = weekdayLine();
    b.alarmTime = 46000.5;
    AlarmOptions gone = weekdayLine();
    gone.locationName = "Gone";
    // Differs from b only in volume, 10 against 40, so nothing in the alarm itself can tell the
    // two lines apart.
    AlarmOptions twin = b;
    twin.sound.volume = 10;
    AlarmState table;
    table.alarmCount = 3;
    // Alarms count from 1: entry 0 is a blank filler, so a count of 3 needs four entries.
    table.table = {AlarmRecord{}, alarm(b.alarmTime, b.locationName, b.message),
                   alarm(a.alarmTime, a.locationName, a.message),
                   alarm(b.alarmTime, b.locationName, b.message)};
    const std::vector<AlarmOptions> kept = optionsOfTable({a, gone, b, twin}, table);
    QCOMPARE(kept.size(), std::size_t{3});
    QVERIFY(kept[0] == b);
    QVERIFY(kept[1] == a);
    // Fails if a line could be used twice, as the third alarm would then get b again. Equal alarms
    // take their lines in the order given.
    QVERIFY(kept[2] == twin);
}

QTEST_GUILESS_MAIN(TestAlarmOptionsFile)
#include "test_alarm_options_file.moc"
