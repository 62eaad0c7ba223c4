// Snooze in the alarm window: the rung alarm goes back into "orvant.alm" a few minutes on, in
// its sorted place with its location and message (read from the file's own lines), and rings
// again then; with the alarm list open it goes into the list's table.

#include "alarm_fixture.h"
#include "alarms/alarm_window.h"
#include "file_access_counter.h"
#include "list_helpers.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

using namespace orvant;
using namespace orvant::test;

namespace {

// Tokyo rings at 08:30 Berlin (07:30 GMT); Berlin alarms at 07:36 and 07:42 GMT, New York's at
// 08:00 GMT.
std::vector<AlarmRecord> morning() {
    // The local clock times do not sort (16:30, 08:36, 08:42, 03:00), but the moments behind them
    // do: the records stand in GMT order. The gaps matter to the tests below: 5, 10 and 15 minutes
    // after 07:30 GMT fall before, between and after the two Berlin alarms, so moving one of these
    // times changes the expected line numbers.
    return {alarmAtLocation(zones::tokyo, makeDateTime(2027, 2, 1, 16, 30, 0), "Tokyo call"),
            alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 36, 0), "Between"),
            alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 42, 0), "Tea"),
            alarmAtLocation(zones::newYork, makeDateTime(2027, 2, 1, 3, 0, 0), "Later")};
}

// Started at 08:00 Berlin with the morning's alarms.
bool startMorning(ProgramFixture& f) {
    // The two files and the clock are set before start(), so the program comes up with these
    // alarms still ahead of it. The result of start() is passed on for the caller's QVERIFY.
    writeZoneConfig(f);
    f.writeDataFile(kAlarmFileName, alarmFileFor(morning()));
    f.platform.setNow(2027, 2, 1, 8, 0, 0);
    return f.start();
}

// Gives the count line and then one entry for each alarm, so a file of n alarms yields n + 1
// strings and an alarm's index here is its position counted from 1.
QStringList fileLines(const ProgramFixture& f) {
    QStringList lines =
        QString::fromStdString(f.readDataFile(kAlarmFileName)).split(QStringLiteral("\r\n"));
    // The text after the last line end is an empty piece: "1\r\nx\r\n" splits into "1", "x" and
    // "". Just that one is dropped, so a stray blank line elsewhere still counts and upsets the
    // size checks.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// A moment as a SerialDate, from the zone database alone.
double serialOf(const QDateTime& utc) {
    // Day 0 is midnight on 30 December 1899 and the fraction is the time of day. For 07:35 GMT on
    // 1 February 2027 that is 46419 whole days and 27300 seconds, or about 46419.316. Reckoning it
    // through Qt keeps the expected value apart from makeDateTime.
    const qint64 seconds =
        QDateTime(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc()).secsTo(utc);
    return static_cast<double>(seconds) / 86400.0;
}

// Walks the clock over the alarm's moment and returns the window that came up. The null result
// stands for no window as well as for a window with other text, so callers check it before they go
// on.
AlarmWindow* ringTokyo(ProgramFixture& f) {
    f.platform.setNow(2027, 2, 1, 8, 29, 59);
    f.tick();
    f.platform.setNow(2027, 2, 1, 8, 30, 0);
    f.tick();
    AlarmWindow* window = f.program->windows.alarms.alarmWindow;
    // The comparison is for equality, so a second alarm's text in the same window would also turn
    // the result into a null pointer.
    if (window != nullptr && alarmMessages(*window) != QStringLiteral("Tokyo call")) {
        return nullptr;
    }
    return window;
}

// The choice is the index in the combo box, 0 to 2 for 5, 10 and 15 minutes, and has to be set
// before the click that acts on it. After a successful snooze the program's window pointer is
// null, so a test that needs the window again reads it afresh from the program.
void snooze(AlarmWindow* window, int choice) {
    control<QComboBox>(*window, "snoozemin")->setCurrentIndex(choice);
    QTest::mouseClick(button(*window, "bn_snooze"), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots one by one and takes the rows for a test from the slot of the
// same name ending in _data. Each test builds its own ProgramFixture, so none depends on what
// another left behind.
class TestAlarmSnooze : public QObject {
    Q_OBJECT
private slots:
    void windowOffersTheChoices();
    void snoozedAlarmInItsPlace_data();
    void snoozedAlarmInItsPlace();
    void snoozedAlarmRingsAgain();
    void snoozeWhileTheListIsOpen();
    void snoozePutsOffEveryAlarmOfTheWindow();
    void unwritableFileKeepsTheWindow();
    void retryAfterAFailedWriteStoresEachAlarmOnce();
    void oneReadAndOneWriteForTheWholeWindow_data();
    void oneReadAndOneWriteForTheWholeWindow();
};

// Pins the order of the choices, which snooze() relies on when it selects by index, and the
// preselected first entry, which makes a plain click on the button mean five minutes.
void TestAlarmSnooze::windowOffersTheChoices() {
    ProgramFixture f;
    QVERIFY(startMorning(f));
    AlarmWindow* window = ringTokyo(f);
    QVERIFY(window != nullptr);
    QCOMPARE(button(*window, "bn_snooze")->text(), QStringLiteral("Snooze"));
    QStringList choices;
    for (int i = 0; i < control<QComboBox>(*window, "snoozemin")->count(); ++i) {
        choices << control<QComboBox>(*window, "snoozemin")->itemText(i);
    }
    QCOMPARE(choices, QStringList({"5 min", "10 min", "15 min"}));
    QCOMPARE(control<QComboBox>(*window, "snoozemin")->currentIndex(), 0);
    QVERIFY(button(*window, "stopsound")->isDefault()); // Enter still stops the sound
}

// The expected minute is 16:30 plus the delay before the press plus the chosen minutes, rounded to
// the nearest minute. The line then follows from comparing that moment in GMT with Berlin's 07:36
// and 07:42.
void TestAlarmSnooze::snoozedAlarmInItsPlace_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("pressedAfter"); // seconds after the alarm rang
    QTest::addColumn<int>("tokyoMinute");  // of 16:xx on Tokyo's clock
    QTest::addColumn<int>("line");         // its line in the file; line 0 is the count
    QTest::newRow("5 min: first") << 0 << 0 << 35 << 1;
    QTest::newRow("10 min: between the Berlin alarms") << 1 << 0 << 40 << 2;
    QTest::newRow("15 min: after them") << 2 << 0 << 45 << 3;
    // The press comes at 16:31:40, and five minutes more make 16:36:40, which rounds up to 16:37.
    // At 07:37 GMT it falls just behind the first Berlin alarm.
    QTest::newRow("5 min pressed 100 s on: the nearest minute") << 0 << 100 << 37 << 2;
    // The press comes at 16:31:20, and five minutes more make 16:36:20, which rounds down to
    // 16:36. That equals Berlin's 07:36 GMT, and among equal moments the alarm put in goes first.
    QTest::newRow("5 min pressed 80 s on: with Berlin's, before it") << 0 << 80 << 36 << 1;
}

// Takes the file's lines before and after the snooze, lifts the expected line out of the later
// ones and demands that the rest is the earlier file. The lifted line is then checked field by
// field.
void TestAlarmSnooze::snoozedAlarmInItsPlace() {
    QFETCH(int, choice);
    QFETCH(int, pressedAfter);
    QFETCH(int, tokyoMinute);
    QFETCH(int, line);
    ProgramFixture f;
    QVERIFY(startMorning(f));
    AlarmWindow* window = ringTokyo(f);
    QVERIFY(window != nullptr);
    const QStringList others = fileLines(f); // the rung alarm has left the file
    QCOMPARE(others.size(), 4);
    // The clock moves on while the window stays open, so the snooze has to count from the moment
    // of the press and not from the moment of the ring.
    f.platform.advanceSeconds(pressedAfter);
    snooze(window, choice);
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);

    const QStringList lines = fileLines(f);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("4"));
    QStringList unchanged = lines;
    // takeAt both removes the snoozed line from the copy and hands it over for splitting. Cutting
    // at commas is enough here because neither "Tokyo" nor "Tokyo call" contains one.
    const QStringList items = unchanged.takeAt(line).split(QLatin1Char(','));
    // The count is the one other line that the snooze may change, from 3 to 4. With it set back,
    // the whole remainder can be compared in one go.
    unchanged[0] = QStringLiteral("3");
    QCOMPARE(unchanged, others); // the other alarms keep their lines and their order
    QCOMPARE(items.size(), 10);
    const QDateTime tokyo(QDate(2027, 2, 1), QTime(16, tokyoMinute),
                          QTimeZone(QByteArray("Asia/Tokyo")));
    // serialOf gives the GMT moment whatever zone the QDateTime carries, so nine hours are added
    // to get what Tokyo's clock shows: 07:35 GMT becomes 16:35.
    const double alarmTime = serialOf(tokyo) + 9.0 / 24; // Tokyo's clock has no summer time
    const double gmtTime = serialOf(tokyo.toUTC());
    // The tolerance of 1e-6 day is under a tenth of a second. It absorbs rounding in the written
    // decimals, while an error of one minute, about 0.0007 day, still fails.
    QVERIFY(qAbs(items[0].toDouble() - alarmTime) < 1e-6);
    QCOMPARE(items[1], QStringLiteral("\"Tokyo\""));
    QVERIFY(qAbs(items[2].toDouble() - gmtTime) < 1e-6);
    // These six fields are compared as text, so they must be written back in the same form as well
    // as with the same value: "9.0" would not do.
    QCOMPARE(items.mid(3, 6), QStringList({"9", "9", "9", "0", "0", "0"}));
    QCOMPARE(items[9], QStringLiteral("\"Tokyo call\""));
    // The count held in memory has to agree with the count line just read from the file.
    QCOMPARE(f.program->alarms.alarmCount, 4);
}

// Follows one alarm through a second round: snoozed at 08:30, silent until the new minute, rung at
// 08:35 and taken out of the file again.
void TestAlarmSnooze::snoozedAlarmRingsAgain() {
    ProgramFixture f;
    QVERIFY(startMorning(f));
    AlarmWindow* window = ringTokyo(f);
    QVERIFY(window != nullptr);
    snooze(window, 0);
    // Eight ticks, at the start and the last second of each minute from 08:31 to 08:34, must bring
    // up no window. The last, at 08:34:59, is one second before the new time.
    for (int minute = 31; minute < 35; ++minute) {
        for (int second : {0, 59}) {
            f.platform.setNow(2027, 2, 1, 8, minute, second);
            f.tick();
            QVERIFY2(f.program->windows.alarms.alarmWindow == nullptr,
                     qPrintable(QStringLiteral("rang at 08:%1:%2").arg(minute).arg(second)));
        }
    }
    f.platform.setNow(2027, 2, 1, 8, 35, 0);
    f.tick();
    window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    QCOMPARE(alarmMessages(*window), QStringLiteral("Tokyo call"));
    // The label shows the clock of the alarm's own place, so the 08:35 ring in Berlin reads 16:35.
    QCOMPARE(label(*window, "altime_label")->text(), QStringLiteral(" 01 Feb 27   16:35  Tokyo"));
    // Rung once more, it has left the file again.
    const QStringList lines = fileLines(f);
    QCOMPARE(lines.size(), 4);
    QVERIFY(!lines.join(QString()).contains(QStringLiteral("Tokyo")));
}

// With the list open, its table is what the ring and the snooze change. The file stays as it was
// until Done is clicked, so the table and then the file are checked in turn.
void TestAlarmSnooze::snoozeWhileTheListIsOpen() {
    ProgramFixture f;
    QVERIFY(startMorning(f));
    Program& p = *f.program;
    AlarmListDialog* list = openListFromRow(p, 0);
    QVERIFY(list != nullptr);
    // The copy is taken before the alarm rings, so comparing with it after the snooze shows that
    // neither the ring nor the snooze wrote the file.
    const std::string fileBefore = f.readDataFile(kAlarmFileName);
    AlarmWindow* window = ringTokyo(f);
    QVERIFY(window != nullptr);
    snooze(window, 1); // 16:40 Tokyo, 07:40 GMT: second
    QVERIFY(p.windows.alarms.alarmWindow == nullptr);
    QCOMPARE(p.alarms.alarmCount, 4);
    QCOMPARE(listRow(*list, 1)->text(), QStringLiteral("01 Feb 27  16:40 Tokyo"));
    QCOMPARE(f.readDataFile(kAlarmFileName), fileBefore); // the list's Done writes it
    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    const QStringList lines = fileLines(f);
    // The count and four alarms. Had the rung alarm stayed in the table beside its snoozed copy,
    // there would be a sixth line.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[2].contains(QStringLiteral("\"Tokyo\"")));
    QVERIFY(lines[2].endsWith(QStringLiteral("\"Tokyo call\"")));
}

// 16:30 in Tokyo and 08:30 in Berlin are the same moment, 07:30 GMT, so both alarms share one
// window, and one click has to put off both.
void TestAlarmSnooze::snoozePutsOffEveryAlarmOfTheWindow() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor(
            {alarmAtLocation(zones::tokyo, makeDateTime(2027, 2, 1, 16, 30, 0), "Tokyo call"),
             alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 30, 0), "Same minute")}));
    f.platform.setNow(2027, 2, 1, 8, 0, 0);
    QVERIFY(f.start());
    f.platform.setNow(2027, 2, 1, 8, 29, 59);
    f.tick();
    f.platform.setNow(2027, 2, 1, 8, 30, 0);
    f.tick();
    AlarmWindow* window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    QVERIFY(alarmMessages(*window).contains(QStringLiteral("Tokyo call")));
    QVERIFY(alarmMessages(*window).contains(QStringLiteral("Same minute")));
    snooze(window, 0);
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);
    const QStringList lines = fileLines(f);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("2"));
    // The two snoozed alarms have equal times, and their order among themselves is left open.
    // Joining the lines lets the checks ask just whether both messages are there.
    const QString both = lines.mid(1).join(QStringLiteral("\n"));
    QVERIFY2(both.contains(QStringLiteral("\"Tokyo call\"")), qPrintable(both));
    QVERIFY2(both.contains(QStringLiteral("\"Same minute\"")), qPrintable(both));
    // Both ring again together five minutes on (an alarm is due five seconds early).
    f.platform.setNow(2027, 2, 1, 8, 34, 50);
    f.tick();
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);
    f.platform.setNow(2027, 2, 1, 8, 35, 0);
    f.tick();
    window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    QVERIFY(alarmMessages(*window).contains(QStringLiteral("Tokyo call")));
    QVERIFY(alarmMessages(*window).contains(QStringLiteral("Same minute")));
}

// A snooze that cannot be stored must leave everything as it was: the window, the file, the count,
// the table and the pending copies. Otherwise the program would hold an alarm in memory that the
// file lacks.
void TestAlarmSnooze::unwritableFileKeepsTheWindow() {
    ProgramFixture f;
    QVERIFY(startMorning(f));
    AlarmWindow* window = ringTokyo(f);
    QVERIFY(window != nullptr);
    // The three snapshots are taken after the ring, so they describe the state with the Tokyo
    // alarm already out.
    const std::string fileBefore = f.readDataFile(kAlarmFileName);
    const auto pendingBefore = f.program->alarms.pending;
    const std::vector<AlarmRecord> tableBefore = f.program->alarms.table;
    // The owner keeps the right to read, so the snooze can still read the file and fails at the
    // write.
    QFile::setPermissions(f.dir.filePath(QString::fromLatin1(kAlarmFileName)),
                          QFileDevice::ReadOwner);
    // The expectation is set before the click, since the message comes up while the click is being
    // handled. allExpectedShown() then confirms that it did.
    f.platform.expectMessage(QStringLiteral("orvant.alm"), MessageAnswer::Ok);
    snooze(window, 0);
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.program->windows.alarms.alarmWindow.data(), window); // still there to be closed
    QCOMPARE(f.readDataFile(kAlarmFileName), fileBefore);
    QCOMPARE(f.program->alarms.alarmCount, 3);
    QVERIFY(f.program->alarms.pending == pendingBefore);
    QVERIFY(f.program->alarms.table == tableBefore); // the snoozed alarms stay out of it
}

// Fails the first snooze and lets the second through on the same window. What the first attempt
// prepared must not be added again, and neither of the two alarms may be lost.
void TestAlarmSnooze::retryAfterAFailedWriteStoresEachAlarmOnce() {
    ProgramFixture f;
    writeZoneConfig(f);
    const AlarmRecord later =
        alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 9, 0, 0), "Later");
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 30, 0), "One"),
                      alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 30, 0), "Two"),
                      later}));
    f.platform.setNow(2027, 2, 1, 8, 0, 0);
    QVERIFY(f.start());
    f.platform.setNow(2027, 2, 1, 8, 30, 0);
    f.tick();
    AlarmWindow* window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    const QString path = f.dir.filePath(QString::fromLatin1(kAlarmFileName));
    const std::string fileBefore = f.readDataFile(kAlarmFileName);
    // The ring has already taken "One" and "Two" out, so from here on the open window is what the
    // retry can get them from.
    QCOMPARE(fileBefore, alarmFileFor({later}));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    f.platform.expectMessage(QStringLiteral("orvant.alm"), MessageAnswer::Ok);
    snooze(window, 0);
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.program->windows.alarms.alarmWindow.data(), window);
    QCOMPARE(f.readDataFile(kAlarmFileName), fileBefore);
    // No message is expected for the second click, because the file can be written again.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    snooze(window, 0);
    QVERIFY(f.program->windows.alarms.alarmWindow == nullptr);
    const QStringList lines = fileLines(f);
    // The count and three alarms. If the failed attempt had left its two alarms behind, the retry
    // would give six lines.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("3"));
    // section from field 9 on returns the rest of the line, the quoted message. The messages are
    // sorted since both alarms are at 08:35 and either may come first.
    QStringList messages{lines[1].section(QLatin1Char(','), 9),
                         lines[2].section(QLatin1Char(','), 9)};
    messages.sort();
    QCOMPARE(messages, QStringList({"\"One\"", "\"Two\""}));
    QVERIFY(lines[3].endsWith(QStringLiteral("\"Later\"")));
}

void TestAlarmSnooze::oneReadAndOneWriteForTheWholeWindow_data() {
    QTest::addColumn<int>("ringing"); // alarms that ring in the one pass
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("five") << 5;
}

// However many alarms the window shows, Snooze reads the file once and writes it once, and
// what was put into the file meanwhile by hand stays in it.
void TestAlarmSnooze::oneReadAndOneWriteForTheWholeWindow() {
    QFETCH(int, ringing);
    ProgramFixture f;
    writeZoneConfig(f);
    std::vector<AlarmRecord> alarms;
    for (int i = 0; i < ringing; ++i) {
        alarms.push_back(alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 30, 0),
                                         "R" + std::to_string(i)));
    }
    const AlarmRecord stays =
        alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 9, 0, 0), "Stays");
    alarms.push_back(stays);
    f.writeDataFile(kAlarmFileName, alarmFileFor(alarms));
    f.platform.setNow(2027, 2, 1, 8, 0, 0);
    QVERIFY(f.start());
    // The counter is made after start(), so the program's reading at startup stays out of the
    // figures.
    FileAccessCounter counter(f.dir.path(), kAlarmFileName);
    // Without a working watch, the counts below would say nothing about the file.
    QVERIFY(counter.watching());
    int reads = 0;
    int writes = 0;
    f.platform.setNow(2027, 2, 1, 8, 29, 50);
    f.tick();
    // The test relies on take() handing over what happened since the previous take(). This call
    // clears away the tick at 08:29:50, so that the next figures belong to the ringing pass alone.
    counter.take(reads, writes);
    f.platform.setNow(2027, 2, 1, 8, 30, 0);
    f.tick();
    counter.take(reads, writes);
    QCOMPARE(reads, 1); // the pass
    QCOMPARE(writes, 1);
    AlarmWindow* window = f.program->windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    // The records kept for the window must match the number of alarms that rang, as the snooze has
    // to put each of them back.
    QCOMPARE(f.program->alarms.shownAlarmRecords.size(), static_cast<std::size_t>(ringing));

    const AlarmRecord byHand =
        alarmAtLocation(zones::berlin, makeDateTime(2027, 2, 1, 8, 32, 0), "By hand");
    // Written past the program while the window is open, so the snooze can learn of "By hand" just
    // by reading the file anew. Its 08:32 lies before 08:35 and "Stays" after it, so the snoozed
    // alarms must land between two lines they did not bring.
    f.writeDataFile(kAlarmFileName, alarmFileFor({stays, byHand}));
    const QStringList handLines = fileLines(f);
    // Throws away the accesses made by the test itself when it wrote the file and read handLines.
    counter.take(reads, writes);
    snooze(window, 0); // 08:35
    counter.take(reads, writes);
    QCOMPARE(reads, 1);
    QCOMPARE(writes, 1);

    const QStringList lines = fileLines(f);
    // The count, the alarm by hand, the snoozed ones and "Stays": with five ringing that makes
    // eight lines, and the count reads 7.
    QCOMPARE(lines.size(), ringing + 3);
    QCOMPARE(lines[0], QString::number(ringing + 2));
    QCOMPARE(lines[1], handLines[1]);     // 08:32, by hand
    QCOMPARE(lines.back(), handLines[2]); // 09:00
    const double snoozedAt = makeDateTime(2027, 2, 1, 8, 35, 0);
    QStringList messages;
    for (const QString& line : lines.mid(2, ringing)) {
        const QStringList items = line.split(QLatin1Char(','));
        QCOMPARE(items.size(), 10);
        QVERIFY2(qAbs(items[0].toDouble() - snoozedAt) < 1e-6, qPrintable(line));
        messages << items[9];
    }
    messages.sort();
    // Built in rising order, which equals the sorted order of the messages while the numbers have
    // one digit. With more than ten alarms "R10" would sort before "R2", and this list would need
    // sorting too.
    QStringList expected;
    for (int i = 0; i < ringing; ++i) {
        expected << QStringLiteral("\"R%1\"").arg(i);
    }
    QCOMPARE(messages, expected);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAlarmSnooze)
#include "test_alarm_snooze.moc"
