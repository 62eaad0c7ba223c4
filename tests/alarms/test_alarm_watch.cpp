// The alarm watch and the alarm window, driven by the tick on the fake clock: start-up loading,
// the damaged file's question, when an alarm falls due, the window, its sound and its repeat.

#include "alarm_fixture.h"
#include "alarms/alarm_watch.h"
#include "alarms/alarm_window.h"
#include "core/date_pattern.h"
#include "file_access_counter.h"
#include "list_helpers.h"
#include "mainwin/main_window.h"
#include "storage/setup_changes.h"
#include "support/file_size_limit_fixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <map>
#include <optional>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kCreateQuestion =
    QStringLiteral("ORVANT.ALM Alarmsettings File not found or corrupted");

LocationSlot zone(const char* name, double standard, double summer, int rule) {
    return {name, standard, summer, 0, 0, 0, static_cast<std::int16_t>(rule)};
}
const LocationSlot kBerlin = zone("Berlin", 1, 2, kDstEuropean);
const LocationSlot kMoscow = zone("Moscow", 3, 3, kDstNone);
const LocationSlot kTokyo = zone("Tokyo", 9, 9, kDstNone);
const LocationSlot kNewYork = zone("New York", -5, -4, kDstUs);

AlarmWindow* alarmWindow(ProgramFixture& f) {
    return f.program->windows.alarms.alarmWindow.data();
}

// Running at 09:59:30 in Berlin with alarms "A" at 10:00 and "B" at 10:05 in the file.
bool startBeforeTwoBerlinAlarms(ProgramFixture& f) {
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 0, 0), "A"),
                      alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 5, 0), "B")}));
    f.platform.setNow(2027, 1, 20, 9, 59, 30);
    if (!f.start()) {
        return false;
    }
    f.tick();
    return true;
}

} // namespace

class TestAlarmWatch : public QObject {
    Q_OBJECT
private slots:
    void startUpLoadsAndKeepsTheTable();
    void unreadableFile_data();
    void unreadableFile();
    void newFileThatCannotBeMadeEndsTheQuestion();
    void secondDamagedFileKeepsTheFirstCopy();
    void dueFiveSecondsEarly_data();
    void dueFiveSecondsEarly();
    void twoHoursAheadFiresAtTheLocalMinute();
    void twoAlarmsInOnePass();
    void fileOutOfOrderRingsTheNextAlarm();
    void manyAlarmsDueAtOnceRingInOnePass();
    void alarmPassedWhileNotRunningFiresAtStart_data();
    void alarmPassedWhileNotRunningFiresAtStart();
    void firedAlarmLeavesTheFileAsItIsNow_data();
    void firedAlarmLeavesTheFileAsItIsNow();
    void failedRemovalFiresOnce_data();
    void failedRemovalFiresOnce();
    void damagedFileCancelledWhileRinging();
    void noAlarmsNoWatch();
    void heldAlarmsRingOnceTheLastHoldEnds_data();
    void heldAlarmsRingOnceTheLastHoldEnds();
    void soundRepeatsEvery15Seconds_data();
    void soundRepeatsEvery15Seconds();
    void laterAlarmTakesOverTheWindow();
    void clocksTickThroughALongAlarmSound();
    void shippedAlarmSoundUnlessTheDataFolderHasOne_data();
    void shippedAlarmSoundUnlessTheDataFolderHasOne();
    void messageCannotBeEdited();
    void menuSwitches();
    void closeUnloadsTheWindow();
};

void TestAlarmWatch::startUpLoadsAndKeepsTheTable() {
    ProgramFixture f;
    writeZoneConfig(f);
    const AlarmRecord first = alarmAtLocation(kTokyo, makeDateTime(2027, 2, 1, 8, 0, 0), "One");
    const AlarmRecord second = alarmAtLocation(kBerlin, makeDateTime(2027, 2, 1, 8, 0, 0), "Two");
    f.writeDataFile(kAlarmFileName, alarmFileFor({second, first}));
    f.platform.setNow(2027, 1, 10, 12, 0, 0);
    QVERIFY(f.start());
    const AlarmState& a = f.program->alarms;
    QCOMPARE(a.alarmCount, 2);
    QCOMPARE(a.table.size(), std::size_t{1 + 2});
    QCOMPARE(a.table[1].message, std::string("One"));
    QCOMPARE(a.table[2].message, std::string("Two"));
    QCOMPARE(a.pending[0].message, std::string("One")); // Tokyo's 08:00 comes first in GMT
    QCOMPARE(a.pending[1].message, std::string("Two"));
    QCOMPARE(a.pending[1].gmtTime, makeDateTime(2027, 2, 1, 7, 0, 0));
    QCOMPARE(a.pending[2], PendingAlarm{});
    QCOMPARE(f.program->alarmHolds.isSet(), false);
    QVERIFY(f.platform.messages().empty());
}

void TestAlarmWatch::unreadableFile_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<bool>("ok");          // the answer to the question
    QTest::newRow("missing, OK") << QByteArray() << true;
    QTest::newRow("missing, Cancel") << QByteArray() << false;
    QTest::newRow("damaged, OK") << QByteArray("3\r\n46583.5,\"Oslo\",46583.5\r\n") << true;
    QTest::newRow("damaged, Cancel") << QByteArray("x\r\n") << false;
    // One bad line among good ones: the good alarms are in the kept copy.
    const AlarmRecord good = alarmAtLocation(kBerlin, makeDateTime(2027, 2, 1, 8, 0, 0), "Good");
    QByteArray oneBadLine = QByteArray::fromStdString(alarmFileFor({good, good}));
    oneBadLine.insert(oneBadLine.indexOf("\r\n", oneBadLine.indexOf("\r\n") + 2) + 2, "x");
    QTest::newRow("one damaged line, OK") << oneBadLine << true;
    // A count of 1 with two alarms: the second would be lost by the next save.
    const AlarmRecord second = alarmAtLocation(kBerlin, makeDateTime(2027, 2, 2, 8, 0, 0), "Two");
    QTest::newRow("more alarms than the count, OK")
        << "1" + QByteArray::fromStdString(alarmFileFor({good, second})).mid(1) << true;
}

void TestAlarmWatch::unreadableFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    ProgramFixture f;
    writeZoneConfig(f);
    QFile::remove(f.dir.filePath(kAlarmFileName));
    if (!bytes.isEmpty()) {
        f.writeDataFile(kAlarmFileName, bytes.toStdString());
    }
    // Asked once: Cancel goes on without alarms and leaves the file as it is.
    f.platform.expectMessage(kCreateQuestion, ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.messages().size(), std::size_t{1});
    const MessageRequest& asked = f.platform.messages().back();
    QString question = kCreateQuestion + "\r\n\r\nCreate New File ?";
    if (!bytes.isEmpty()) {
        // The user is told where the alarms of the damaged file are kept.
        question += "\r\n\r\nOK keeps the damaged file as \"" +
                    f.dir.filePath(QStringLiteral("orvant.alm.damaged")) + "\".";
    }
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.title, "ORVANT Alarms");
    QVERIFY(asked.buttons == MessageButtons::OkCancel);
    QVERIFY(asked.icon == MessageIcon::Question);
    QCOMPARE(f.program->alarms.alarmCount, 0);
    QCOMPARE(f.program->alarms.table.size(), std::size_t{1}); // no alarm after entry 0
    if (!ok) {
        QCOMPARE(f.dataFileExists(kAlarmFileName), !bytes.isEmpty());
        QCOMPARE(QByteArray::fromStdString(f.readDataFile(kAlarmFileName)), bytes);
        QVERIFY(!f.dataFileExists("orvant.alm.damaged"));
        return;
    }
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("0\r\n"));
    // A damaged file is kept aside before the new one replaces it; a missing one leaves nothing.
    QCOMPARE(f.dataFileExists("orvant.alm.damaged"), !bytes.isEmpty());
    if (!bytes.isEmpty()) {
        QCOMPARE(QByteArray::fromStdString(f.readDataFile("orvant.alm.damaged")), bytes);
    }
}

void TestAlarmWatch::secondDamagedFileKeepsTheFirstCopy() {
    ProgramFixture f;
    writeZoneConfig(f);
    const std::string first =
        alarmFileFor({alarmAtLocation(kBerlin, makeDateTime(2027, 2, 1, 8, 0, 0), "Kept before")});
    f.writeDataFile("orvant.alm.damaged", first);
    f.writeDataFile(kAlarmFileName, "x\r\n");
    // The question names the copy this file is kept as, beside the earlier one.
    f.platform.expectMessage(QStringLiteral("OK keeps the damaged file as \"") +
                                 f.dir.filePath(QStringLiteral("orvant.alm.damaged.2")),
                             MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.readDataFile("orvant.alm.damaged"), first);
    QCOMPARE(f.readDataFile("orvant.alm.damaged.2"), std::string("x\r\n"));
}

void TestAlarmWatch::newFileThatCannotBeMadeEndsTheQuestion() {
    ProgramFixture f;
    writeZoneConfig(f);
    // A directory where the file should be: it can be neither read nor kept nor replaced.
    QFile::remove(f.dir.filePath(kAlarmFileName));
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("orvant.alm/inside")));
    f.platform.expectMessage(kCreateQuestion, MessageAnswer::Ok);
    f.platform.expectMessage(QStringLiteral("not replaced in this run"), MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.messages().size(), std::size_t{2});
    QVERIFY(f.platform.messages().front().text.endsWith(QStringLiteral("not a regular file")));
    QVERIFY(f.platform.messages().back().text.contains(QStringLiteral("could not be read")));
    QCOMPARE(f.program->alarms.alarmCount, 0);
    QVERIFY(QFileInfo(f.dir.filePath(kAlarmFileName)).isDir());
}

void TestAlarmWatch::dueFiveSecondsEarly_data() {
    QTest::addColumn<int>("second"); // of 07:29 on Moscow's clock
    QTest::addColumn<bool>("due");
    QTest::newRow("07:29:54") << 54 << false;
    QTest::newRow("07:29:55, exactly five seconds") << 55 << false;
    QTest::newRow("07:29:56") << 56 << true;
}

void TestAlarmWatch::dueFiveSecondsEarly() {
    QFETCH(int, second);
    QFETCH(bool, due);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(kMoscow, makeDateTime(2027, 1, 20, 7, 30, 0))}));
    f.platform.setNow(2027, 1, 20, 5, 0, 0); // Berlin 05:00 is Moscow 07:00
    QVERIFY(f.start());
    f.platform.setNow(2027, 1, 20, 5, 29, second);
    checkAlarms(*f.program);
    QCOMPARE(alarmWindow(f) != nullptr, due);
    QCOMPARE(f.program->alarms.alarmCount, due ? 0 : 1);
    QCOMPARE(readAlarms(f).alarmCount, due ? 0 : 1);
}

void TestAlarmWatch::twoHoursAheadFiresAtTheLocalMinute() {
    ProgramFixture f;
    writeZoneConfig(f);
    // 12:00 in Moscow (GMT+3) is 10:00 in Berlin (GMT+1) in winter.
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(kMoscow, makeDateTime(2027, 1, 20, 12, 0, 0), "Lunch")}));
    f.platform.setNow(2027, 1, 20, 9, 57, 0);
    QVERIFY(f.start());
    // Ticks of 207 ms, as the timer gives them; the tick reads the clock to the nearest second.
    const CivilDateTime ten{2027, 1, 20, 10, 0, 0};
    while (splitSerial(f.platform.localNow()).minute != 0) {
        f.tick();
        QVERIFY2(alarmWindow(f) == nullptr, qPrintable(QString::fromStdString(
                                                formatSerial(f.platform.localNow(), "hh:mm:ss"))));
        f.platform.advanceSeconds(0.207);
    }
    QVERIFY(splitSerial(f.platform.localNow()) == ten);
    f.tick();
    AlarmWindow* window = alarmWindow(f);
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), "ORVANT - ALARM");
    QCOMPARE(label(*window, "altime_label")->text(), " 20 Jan 27   12:00  Moscow");
    QCOMPARE(label(*window, "nowtime_label")->text(), " 20 Jan 27   12:00  Moscow");
    QCOMPARE(alarmMessages(*window), "Lunch");
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("0\r\n"));
}

void TestAlarmWatch::twoAlarmsInOnePass() {
    ProgramFixture f;
    writeZoneConfig(f);
    const SerialDate at = makeDateTime(2027, 1, 20, 10, 0, 0);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(kBerlin, at, "Berlin first"),
                                  alarmAtLocation(kMoscow, at + 2 * kHour, "Moscow second"),
                                  alarmAtLocation(kTokyo, at + 9 * kHour, "Tokyo later")}));
    f.platform.setNow(2027, 1, 20, 9, 0, 0);
    QVERIFY(f.start());
    f.platform.setNow(2027, 1, 20, 10, 0, 30);
    checkAlarms(*f.program);
    AlarmWindow* window = alarmWindow(f);
    QVERIFY(window != nullptr);
    // One window: its labels show the later-positioned alarm, its text both messages, each
    // under its own alarm's time.
    QCOMPARE(alarmMessages(*window), "20 Jan 27   10:00  Berlin\nBerlin first\n\n"
                                     "20 Jan 27   12:00  Moscow\nMoscow second");
    QCOMPARE(label(*window, "altime_label")->text(), " 20 Jan 27   12:00  Moscow");
    QCOMPARE(label(*window, "nowtime_label")->text(), " 20 Jan 27   12:00  Moscow");
    const AlarmState& a = f.program->alarms;
    QCOMPARE(a.alarmCount, 1);
    QCOMPARE(a.pending[0].message, std::string("Tokyo later"));
    const AlarmState file = readAlarms(f);
    QCOMPARE(file.alarmCount, 1);
    QCOMPARE(file.table[1].message, std::string("Tokyo later"));
    QCOMPARE(f.platform.beepCount(), 3); // the sound ran once, for the first
}

// Six alarms days ahead, then one due in 15 s, in that order in the file (written by hand).
void TestAlarmWatch::fileOutOfOrderRingsTheNextAlarm() {
    ProgramFixture f;
    writeZoneConfig(f);
    const SerialDate start = makeDateTime(2027, 1, 20, 10, 0, 0);
    AlarmState written;
    written.alarmCount = 7;
    written.table.assign(8, AlarmRecord{});
    for (int i = 1; i <= 6; ++i) {
        written.table[static_cast<std::size_t>(i)] =
            alarmAtLocation(kBerlin, start + 3 + i, "Later " + std::to_string(i));
    }
    written.table[7] = alarmAtLocation(kBerlin, start + 15 * kSecond, "Soon");
    f.writeDataFile(kAlarmFileName, alarmFileBytes(written));
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    QVERIFY(f.start());
    QVERIFY(f.platform.messages().empty());
    f.platform.setNow(2027, 1, 20, 10, 0, 11);
    checkAlarms(*f.program);
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(alarmMessages(*alarmWindow(f)), "Soon");
    const AlarmState file = readAlarms(f);
    QCOMPARE(file.alarmCount, 6);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(file.table[static_cast<std::size_t>(i)].message, "Later " + std::to_string(i));
    }
    QVERIFY(!f.dataFileExists("orvant.alm.damaged"));
}

// A few hundred alarms fall due while the program waits: all ring in the one pass and the one
// window, with the file read once and written once.
void TestAlarmWatch::manyAlarmsDueAtOnceRingInOnePass() {
    constexpr int kDue = 400;
    ProgramFixture f;
    writeZoneConfig(f);
    const SerialDate first = makeDateTime(2027, 1, 20, 10, 0, 0);
    std::vector<AlarmRecord> alarms;
    QStringList expected;
    for (int i = 0; i < kDue; ++i) {
        alarms.push_back(
            alarmAtLocation(kBerlin, first + i * 2 * kSecond, "M" + std::to_string(i)));
        // 20 Jan 2027 in Berlin, two alarms a second apart, 30 a minute.
        expected << QStringLiteral("20 Jan 27   10:%1  Berlin\nM%2")
                        .arg(i / 30, 2, 10, QLatin1Char('0'))
                        .arg(i);
    }
    f.writeDataFile(kAlarmFileName, alarmFileFor(alarms));
    f.platform.setNow(2027, 1, 20, 9, 59, 0);
    QVERIFY(f.start());
    FileAccessCounter counter(f.dir.path(), kAlarmFileName);
    QVERIFY(counter.watching());
    int reads = 0;
    int writes = 0;
    counter.take(reads, writes);
    f.platform.setNow(2027, 1, 20, 10, 14, 0);
    checkAlarms(*f.program);
    counter.take(reads, writes);
    QCOMPARE(reads, 1);
    QCOMPARE(writes, 1);
    AlarmWindow* window = alarmWindow(f);
    QVERIFY(window != nullptr);
    QCOMPARE(alarmMessages(*window), expected.join(QStringLiteral("\n\n")));
    QCOMPARE(label(*window, "altime_label")->text(), " 20 Jan 27   10:13  Berlin");
    QCOMPARE(f.program->alarms.shownAlarmRecords.size(), std::size_t{kDue});
    QCOMPARE(f.program->alarms.shownAlarmRecords.back(), alarms.back());
    QCOMPARE(f.program->alarms.alarmCount, 0);
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("0\r\n"));
    QCOMPARE(f.platform.beepCount(), 3); // the sound ran once
    // The next pass finds nothing left to ring.
    QTest::mouseClick(button(*window, "endalarm"), Qt::LeftButton);
    counter.take(reads, writes);
    f.platform.setNow(2027, 1, 20, 10, 15, 0);
    checkAlarms(*f.program);
    QVERIFY(alarmWindow(f) == nullptr);
    counter.take(reads, writes);
    QCOMPARE(reads + writes, 0);
}

void TestAlarmWatch::alarmPassedWhileNotRunningFiresAtStart_data() {
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("now");
    QTest::newRow("09:10") << 10 << " 20 Jan 27   03:10  New York";
    // The first minute of an hour is a minute like any other for the first tick.
    QTest::newRow("09:00") << 0 << " 20 Jan 27   03:00  New York";
}

void TestAlarmWatch::alarmPassedWhileNotRunningFiresAtStart() {
    QFETCH(int, minute);
    QFETCH(QString, now);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(kNewYork, makeDateTime(2027, 1, 19, 6, 0, 0), "Missed")}));
    f.platform.setNow(2027, 1, 20, 9, minute, 20);
    QVERIFY(f.start());
    QVERIFY(alarmWindow(f) == nullptr); // not during start-up
    f.tick();
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(label(*alarmWindow(f), "altime_label")->text(), " 19 Jan 27   06:00  New York");
    QCOMPARE(label(*alarmWindow(f), "nowtime_label")->text(), now);
}

void TestAlarmWatch::firedAlarmLeavesTheFileAsItIsNow_data() {
    // Alarms by message: A falls due at 10:00, C at 11:00 and B at 12:00, all in Berlin.
    QTest::addColumn<QString>("atStart");   // the file the program loads
    QTest::addColumn<QString>("meanwhile"); // what another writer leaves in it before 10:00
    QTest::addColumn<QString>("after");     // the file once A has fired
    QTest::newRow("unchanged") << "AB"
                               << "AB"
                               << "B";
    QTest::newRow("C put in before B") << "AB"
                                       << "ACB"
                                       << "CB";
    QTest::newRow("A already taken out") << "AB"
                                         << "CB"
                                         << "CB";
    QTest::newRow("B taken out, C put in") << "AB"
                                           << "AC"
                                           << "C";
}

void TestAlarmWatch::firedAlarmLeavesTheFileAsItIsNow() {
    QFETCH(QString, atStart);
    QFETCH(QString, meanwhile);
    QFETCH(QString, after);
    const std::map<QChar, AlarmRecord> alarms = {
        {'A', alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 0, 0), "A")},
        {'C', alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 11, 0, 0), "C")},
        {'B', alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 12, 0, 0), "B")},
    };
    const auto fileOf = [&](const QString& names) {
        std::vector<AlarmRecord> records;
        for (const QChar name : names) {
            records.push_back(alarms.at(name));
        }
        return alarmFileFor(records);
    };
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName, fileOf(atStart));
    f.platform.setNow(2027, 1, 20, 9, 59, 30);
    QVERIFY(f.start());
    f.tick();
    QVERIFY(alarmWindow(f) == nullptr);

    f.writeDataFile(kAlarmFileName, fileOf(meanwhile));
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(alarmMessages(*alarmWindow(f)), "A");

    // The lines the other writer left are kept as they were, in their order; only A's goes.
    const QStringList written =
        QString::fromStdString(f.readDataFile(kAlarmFileName)).split("\r\n");
    const QStringList theirs = QString::fromStdString(fileOf(meanwhile)).split("\r\n");
    QStringList expected{QString::number(after.size())};
    for (const QChar name : after) {
        expected << theirs[meanwhile.indexOf(name) + 1];
    }
    expected << QString();
    QCOMPARE(written, expected);
    const AlarmState& a = f.program->alarms;
    QCOMPARE(a.alarmCount, after.size());
    for (int i = 0; i < kPendingCount; ++i) {
        const std::string message = i < after.size() ? QString(after[i]).toStdString() : "";
        QCOMPARE(a.pending[static_cast<std::size_t>(i)].message, message);
    }
    // The table kept for the run is the file as read and written in this pass.
    QVERIFY(a.table.size() > static_cast<std::size_t>(after.size()));
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(a.table[static_cast<std::size_t>(i + 1)].message, QString(after[i]).toStdString());
    }
}

void TestAlarmWatch::failedRemovalFiresOnce_data() {
    QTest::addColumn<bool>("listOpen");    // A fires while the list is open; its Done fails
    QTest::addColumn<bool>("listBetween"); // the list is opened and closed after the failure
    QTest::newRow("removal fails, then B fires") << false << false;
    QTest::newRow("removal fails, list used, then B fires") << false << true;
    QTest::newRow("Done of the list fails, then B fires") << true << false;
}

void TestAlarmWatch::failedRemovalFiresOnce() {
    QFETCH(bool, listOpen);
    QFETCH(bool, listBetween);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 0, 0), "A"),
                      alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 5, 0), "B"),
                      alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 12, 0, 0), "C")}));
    const std::string fileBefore = f.readDataFile(kAlarmFileName);
    f.platform.setNow(2027, 1, 20, 9, 59, 30);
    QVERIFY(f.start());
    f.tick();
    Program& p = *f.program;
    AlarmListDialog* list = listOpen ? openListFromRow(p, 0) : nullptr;
    {
        // No alarm file can be written now: A stays in it.
        FileSizeLimit limit(16);
        f.platform.expectMessage(QStringLiteral("could not be written"), MessageAnswer::Ok);
        f.platform.setNow(2027, 1, 20, 10, 0, 0);
        f.tick();
        QVERIFY(alarmWindow(f) != nullptr);
        QCOMPARE(alarmMessages(*alarmWindow(f)), "A");
        QTest::mouseClick(button(*alarmWindow(f), "endalarm"), Qt::LeftButton);
        if (list != nullptr) {
            QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
        }
        QVERIFY(f.platform.allExpectedShown());
    }
    QCOMPARE(f.readDataFile(kAlarmFileName), fileBefore);
    QCOMPARE(p.alarms.alarmCount, 2);
    QCOMPARE(p.alarms.pending[0].message, std::string("B"));
    QCOMPARE(p.alarms.pending[2], PendingAlarm{});
    if (listBetween) {
        // The list shows what is left to ring, and its Done writes that.
        AlarmListDialog* again = openListFromRow(p, 0);
        QCOMPARE(p.alarms.alarmCount, 2);
        QCOMPARE(listRow(*again, 0)->text(), "20 Jan 27  10:05 Berlin");
        QCOMPARE(listRow(*again, 2)->text(), QString());
        QTest::mouseClick(button(*openSetupAt(p, 3), "bn_cancel"), Qt::LeftButton);
        QTest::mouseClick(button(*again, "bn_done"), Qt::LeftButton);
        QCOMPARE(readAlarms(f).alarmCount, 2);
    }
    QVERIFY(alarmWindow(f) == nullptr); // A has not fired again
    // The tick works on a new second only.
    f.platform.setNow(2027, 1, 20, 10, 5, 1);
    f.tick();
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(alarmMessages(*alarmWindow(f)), "B");
    QTest::mouseClick(button(*alarmWindow(f), "endalarm"), Qt::LeftButton);
    for (int minute = 6; minute < 10; ++minute) {
        f.platform.setNow(2027, 1, 20, 10, minute, minute);
        f.tick();
    }
    QVERIFY(alarmWindow(f) == nullptr);
    const AlarmState file = readAlarms(f);
    QCOMPARE(file.alarmCount, 1);
    QCOMPARE(file.table[1].message, std::string("C"));
    QCOMPARE(p.alarms.alarmCount, 1);
    QCOMPARE(p.alarms.pending[0].message, std::string("C"));
}

void TestAlarmWatch::damagedFileCancelledWhileRinging() {
    ProgramFixture f;
    QVERIFY(startBeforeTwoBerlinAlarms(f));
    f.writeDataFile(kAlarmFileName, "damaged meanwhile");
    // Cancel: the file stays as it is, and the alarms still to ring go on ringing.
    f.platform.expectMessage(kCreateQuestion, MessageAnswer::Cancel);
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(alarmMessages(*alarmWindow(f)), "A");
    QTest::mouseClick(button(*alarmWindow(f), "endalarm"), Qt::LeftButton);
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("damaged meanwhile"));
    QCOMPARE(f.program->alarms.table.size(), std::size_t{1}); // nothing read
    QCOMPARE(f.program->alarms.pending[1].message, std::string("B"));
    f.platform.expectMessage(kCreateQuestion, MessageAnswer::Cancel);
    f.platform.setNow(2027, 1, 20, 10, 5, 1);
    f.tick();
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(alarmMessages(*alarmWindow(f)), "B");
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("damaged meanwhile"));
    QVERIFY(!f.dataFileExists("orvant.alm.damaged"));
}

void TestAlarmWatch::noAlarmsNoWatch() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.platform.setNow(2027, 1, 20, 9, 0, 0);
    QVERIFY(f.start());
    // Pending copies left from somewhere do not count while alarmCount is 0.
    f.program->alarms.pending[0] = {1, 1, 0, "Old", "stale"};
    checkAlarms(*f.program);
    QVERIFY(alarmWindow(f) == nullptr);
    // Nor does anything fire while the watch is held.
    f.program->alarms.alarmCount = 1;
    const AlarmHold hold(f.program->alarmHolds);
    checkAlarms(*f.program);
    QVERIFY(alarmWindow(f) == nullptr);
}

void TestAlarmWatch::heldAlarmsRingOnceTheLastHoldEnds_data() {
    QTest::addColumn<QList<int>>("endOrder"); // the holds, by when they began, as they end
    QTest::newRow("one") << QList<int>{0};
    QTest::newRow("two, the inner first") << QList<int>{1, 0};
    QTest::newRow("two, the outer first") << QList<int>{0, 1};
    QTest::newRow("three, out of order") << QList<int>{1, 2, 0};
}

// "A" falls due at 10:00 while the holds last, one ending each minute: it rings at the first
// minute after the last has ended, once, and "B" at its own time alone.
void TestAlarmWatch::heldAlarmsRingOnceTheLastHoldEnds() {
    QFETCH(QList<int>, endOrder);
    ProgramFixture f;
    QVERIFY(startBeforeTwoBerlinAlarms(f));
    Program& p = *f.program;
    std::vector<std::optional<AlarmHold>> holds(static_cast<std::size_t>(endOrder.size()));
    for (std::optional<AlarmHold>& hold : holds) {
        hold.emplace(p.alarmHolds);
    }
    // Each minute on another second: the tick does its minute work once the second changes.
    int minute = 0;
    for (int ending : endOrder) {
        f.platform.setNow(2027, 1, 20, 10, minute, minute);
        f.tick();
        QVERIFY2(alarmWindow(f) == nullptr, qPrintable(QStringLiteral("10:0%1").arg(minute)));
        holds[static_cast<std::size_t>(ending)].reset();
        ++minute;
    }
    QVERIFY(!p.alarmHolds.isSet());
    f.platform.setNow(2027, 1, 20, 10, minute, minute);
    f.tick();
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(alarmMessages(*alarmWindow(f)), QStringLiteral("A"));
    QCOMPARE(p.alarms.alarmCount, 1);
    QTest::mouseClick(button(*alarmWindow(f), "endalarm"), Qt::LeftButton);
    f.platform.setNow(2027, 1, 20, 10, 4, 40); // a pass before "B" is due
    f.tick();
    QVERIFY(alarmWindow(f) == nullptr);
    f.platform.setNow(2027, 1, 20, 10, 5, 0);
    f.tick();
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(alarmMessages(*alarmWindow(f)), QStringLiteral("B"));
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("0\r\n"));
}

void TestAlarmWatch::soundRepeatsEvery15Seconds_data() {
    QTest::addColumn<int>("alarmSound");
    QTest::addColumn<int>("alarmOnTop");
    QTest::newRow("wave file") << 1 << 0;
    QTest::newRow("beeps, always on top") << 0 << 1;
}

void TestAlarmWatch::soundRepeatsEvery15Seconds() {
    QFETCH(int, alarmSound);
    QFETCH(int, alarmOnTop);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(kMoscow, makeDateTime(2027, 1, 20, 12, 0, 0))}));
    f.platform.setNow(2027, 1, 20, 9, 59, 50);
    QVERIFY(f.start());
    f.tick();
    f.program->setup.alarmSound = static_cast<std::int16_t>(alarmSound);
    f.program->setup.alarmOnTop = static_cast<std::int16_t>(alarmOnTop);
    // A sound blocks for three seconds: the wave file, or three beeps of one second.
    f.platform.setSoundSeconds(alarmSound == 1 ? 3 : 1);
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    AlarmWindow* window = alarmWindow(f);
    QVERIFY(window != nullptr);
    const auto sounds = [&] {
        return alarmSound == 1 ? int(f.platform.playedWaves().size()) : f.platform.beepCount() / 3;
    };
    QCOMPARE(sounds(), 1);
    QCOMPARE(button(*window, "stopsound")->text(), alarmSound == 1 ? "Stop Sound" : "Stop Beeps");
    if (alarmSound == 1) {
        QVERIFY(f.platform.playedWaves()[0].endsWith(QStringLiteral("/alarm.wav")));
        QCOMPARE(QFileInfo(f.platform.playedWaves()[0]).dir(), QDir(f.dir.path()));
    } else {
        QCOMPARE(f.platform.beepCount(), 3);
    }
    const auto onTop = [&] { return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    QCOMPARE(onTop(), alarmOnTop == 1);
    QVERIFY(button(*window, "stopsound")->isDefault());
    // The window shows the time after the first sound (Berlin 10:00:03 is Moscow 12:00:03).
    QCOMPARE(label(*window, "nowtime_label")->text(), " 20 Jan 27   12:00  Moscow");

    // 15 seconds after the first sound ended.
    f.platform.advanceSeconds(14);
    window->pollRepeat();
    QCOMPARE(sounds(), 1);
    f.platform.advanceSeconds(1);
    window->pollRepeat();
    QCOMPARE(sounds(), 2);
    QVERIFY(onTop()); // from the first repeat on, whatever the setting
    // Every 15 seconds from there, counted from the end of the last sound (3 seconds long).
    f.platform.advanceSeconds(14.5);
    window->pollRepeat();
    QCOMPARE(sounds(), 2);
    f.platform.advanceSeconds(0.5);
    window->pollRepeat();
    QCOMPARE(sounds(), 3);

    // Stop: the repeats go on, silent, with the time moving on.
    QTest::mouseClick(button(*window, "stopsound"), Qt::LeftButton);
    QVERIFY(!button(*window, "stopsound")->isEnabled());
    f.platform.setSoundSeconds(0);
    f.platform.advanceSeconds(60);
    window->hide(); // a repeat shows the window again
    window->pollRepeat();
    QCOMPARE(sounds(), 3);
    QVERIFY(window->isVisible());
    QCOMPARE(label(*window, "nowtime_label")->text(), " 20 Jan 27   12:01  Moscow");
    QVERIFY(control<QTimer>(*window, "sound1")->isActive());
}

void TestAlarmWatch::laterAlarmTakesOverTheWindow() {
    ProgramFixture f;
    QVERIFY(startBeforeTwoBerlinAlarms(f));
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    AlarmWindow* window = alarmWindow(f);
    QVERIFY(window != nullptr);
    QTest::mouseClick(button(*window, "stopsound"), Qt::LeftButton);
    f.platform.setNow(2027, 1, 20, 10, 5, 1);
    f.tick();
    QCOMPARE(alarmWindow(f), window);
    QCOMPARE(alarmMessages(*window), "B");
    QCOMPARE(label(*window, "altime_label")->text(), " 20 Jan 27   10:05  Berlin");
    QCOMPARE(f.platform.beepCount(), 3); // not sounded again
    QVERIFY(!button(*window, "stopsound")->isEnabled());
    QCOMPARE(f.program->alarms.alarmCount, 0);
}

void TestAlarmWatch::clocksTickThroughALongAlarmSound() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 0, 0))}));
    f.platform.setNow(2027, 1, 20, 9, 59, 30);
    QVERIFY(f.start());
    Program& p = *f.program;
    p.setup.alarmSound = 1;
    f.tick();
    f.platform.holdSounds(true);
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    AlarmWindow* window = alarmWindow(f);
    QVERIFY(window != nullptr);
    QCOMPARE(f.platform.soundsPlaying(), 1);
    // The sound plays for 70 seconds: the rows go on to the next minute meanwhile, and no
    // repeat starts on top of it.
    const QString before = p.windows.main->rowTimeLabel(0)->text();
    for (int second = 1; second <= 70; ++second) {
        f.platform.advanceSeconds(1);
        f.tick();
        window->pollRepeat();
    }
    QVERIFY(p.windows.main->rowTimeLabel(0)->text() != before);
    QCOMPARE(int(f.platform.playedWaves().size()), 1);
    QVERIFY(f.platform.endSound());
    // The repeat comes 15 seconds after the end.
    f.platform.advanceSeconds(14.5);
    window->pollRepeat();
    QCOMPARE(int(f.platform.playedWaves().size()), 1);
    f.platform.advanceSeconds(0.5);
    window->pollRepeat();
    QCOMPARE(int(f.platform.playedWaves().size()), 2);
    QVERIFY(f.platform.endSound());
    // A window closed while its sound plays hears no end of it.
    f.platform.advanceSeconds(15);
    window->pollRepeat();
    QCOMPARE(f.platform.soundsPlaying(), 1);
    QTest::mouseClick(button(*window, "endalarm"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alarmWindow(f) == nullptr);
    QVERIFY(f.platform.endSound());
}

void TestAlarmWatch::shippedAlarmSoundUnlessTheDataFolderHasOne_data() {
    QTest::addColumn<bool>("ownSound");
    QTest::newRow("ORVANT's own") << false;
    QTest::newRow("the data folder's") << true;
}

void TestAlarmWatch::shippedAlarmSoundUnlessTheDataFolderHasOne() {
    QFETCH(bool, ownSound);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 0, 0))}));
    QTemporaryDir shipped;
    QFile(shipped.filePath(QStringLiteral("alarm.wav"))).open(QIODevice::WriteOnly);
    f.program->files.shippedSounds = QStringList{shipped.path()};
    if (ownSound) {
        f.writeDataFile("alarm.wav", "RIFF");
    }
    f.platform.setNow(2027, 1, 20, 9, 59, 30);
    QVERIFY(f.start());
    f.program->setup.alarmSound = 1;
    f.tick();
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    QVERIFY(alarmWindow(f) != nullptr);
    QCOMPARE(f.platform.beepCount(), 0);
    QCOMPARE(int(f.platform.playedWaves().size()), 1);
    QCOMPARE(f.platform.playedWaves()[0], ownSound ? f.dir.filePath(QStringLiteral("alarm.wav"))
                                                   : shipped.filePath(QStringLiteral("alarm.wav")));
}

void TestAlarmWatch::messageCannotBeEdited() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 0, 0),
                                                  "Line one\nLine \"two\"")}));
    f.platform.setNow(2027, 1, 20, 9, 59, 30);
    QVERIFY(f.start());
    f.tick();
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    AlarmWindow* window = alarmWindow(f);
    QVERIFY(window != nullptr);
    QCOMPARE(alarmMessages(*window), "Line one\nLine \"two\"");
    control<QPlainTextEdit>(*window, "al_textbox")->setFocus();
    QTest::keyClicks(control<QPlainTextEdit>(*window, "al_textbox"), QStringLiteral("typed"));
    QTest::keyClick(control<QPlainTextEdit>(*window, "al_textbox"), Qt::Key_Backspace);
    QCOMPARE(alarmMessages(*window), "Line one\nLine \"two\"");
}

void TestAlarmWatch::menuSwitches() {
    ProgramFixture f;
    writeZoneConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    QVERIFY(!p.windows.main->entry(MenuEntry::AlarmSound)->isChecked());
    p.windows.main->entry(MenuEntry::AlarmSound)->trigger();
    QCOMPARE(p.setup.alarmSound, 1);
    QVERIFY(setupDiffersFromSaved(p));
    rememberSavedSetup(p);
    p.windows.main->entry(MenuEntry::AlarmSound)->trigger();
    QCOMPARE(p.setup.alarmSound, 0);
    QVERIFY(setupDiffersFromSaved(p));
    p.windows.main->entry(MenuEntry::AlarmOnTop)->trigger();
    QCOMPARE(p.setup.alarmOnTop, 1);
    QVERIFY(p.windows.main->entry(MenuEntry::AlarmOnTop)->isChecked());
}

void TestAlarmWatch::closeUnloadsTheWindow() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName,
                    alarmFileFor({alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 10, 0, 0))}));
    f.platform.setNow(2027, 1, 20, 9, 59, 30);
    QVERIFY(f.start());
    f.tick();
    f.platform.setNow(2027, 1, 20, 10, 0, 0);
    f.tick();
    QPointer<AlarmWindow> window = alarmWindow(f);
    QVERIFY(window);
    // Escape and the window manager's close do not close it; its Close button does.
    QTest::keyClick(window.data(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(!window->close());
    QTest::mouseClick(button(*window, "endalarm"), Qt::LeftButton);
    QVERIFY(alarmWindow(f) == nullptr);
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestAlarmWatch)
#include "test_alarm_watch.moc"
