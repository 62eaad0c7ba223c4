// The texts of the header labels, the rows, the clocks and the taskbar for known moments and
// format settings.

#include "mainwin/main_texts.h"

#include <QTest>

using namespace orvant;

namespace {

// Fills each slot alike, then gives slots 5 and 14 another offset, so a text made from the wrong
// slot shows the wrong time. Offsets are hours east of GMT and may be fractions, such as 5.5.
SlotTable twoZones(double localOffset, double otherOffset) {
    SlotTable table;
    for (LocationSlot& s : table.slot) {
        s.name = "Here";
        s.currentOffset = localOffset;
    }
    table.slot[5].name = "There";
    table.slot[5].currentOffset = otherOffset;
    table.slot[14].currentOffset = otherOffset; // clock 3
    // Kept equal to the offset in the ordinary slots, so that the table agrees with itself about
    // local time.
    table.localOffset = localOffset;
    return table;
}

// An hourMode of 0 means the 12-hour clock and any other value the 24-hour one; the tests pass -1
// for it. Seconds in the header need localSeconds to be exactly 1. Tests of the main window can
// leave out the last two arguments.
FormatPatterns patternsFor(int hourMode, int timeFormat, int dateFormat, int localSeconds,
                           int clockTimeFormat = 0, int clockDateFormat = 0) {
    Setup setup;
    setup.hourMode = hourMode == 0 ? HourClock::Twelve : HourClock::TwentyFour;
    setup.mainTimeFormat = static_cast<std::int16_t>(timeFormat);
    setup.mainDateFormat = static_cast<std::int16_t>(dateFormat);
    setup.mainLocalSeconds = localSeconds == 1;
    setup.clockTimeFormat = static_cast<std::int16_t>(clockTimeFormat);
    setup.clockDateFormat = static_cast<std::int16_t>(clockDateFormat);
    FormatPatterns patterns;
    // The patterns are built from the setup as it stands here, so each field has to be set before
    // this call.
    buildPatternElements(patterns, setup);
    return patterns;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// of that table, so the two must be renamed together.
class MainTextsTest : public QObject {
    Q_OBJECT
private slots:
    void headerLabels_data();
    void headerLabels();
    void rowTimes_data();
    void rowTimes();
    void separateClockFollowsItsOwnFormats();
    void headerKeepsADateWithoutRowDates();
    void localRowCarriesMark();
    void taskbarCaptionNeverShowsSeconds();
};

void MainTextsTest::headerLabels_data() {
    QTest::addColumn<int>("hourMode");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("localSeconds");
    QTest::addColumn<double>("localOffset");
    QTest::addColumn<QString>("systemTime");
    QTest::addColumn<QString>("gmtTime");
    QTest::newRow("24h, date 0, one hour east") << -1 << 0 << 0 << 1.0 << "Sun  07 Jan 96   09:15"
                                                << "GMT :  07 Jan 96   08:15";
    // The seconds setting lengthens both labels, not just the system time.
    QTest::newRow("12h with seconds") << 0 << 0 << 1 << 1.0 << "Sun  07 Jan 96   09:15:32 a"
                                      << "GMT :  07 Jan 96   08:15:32 a";
    // GMT is local time less the offset: 09:15 less 5:30 gives 03:45.
    QTest::newRow("short day, India") << -1 << 1 << 0 << 5.5 << "Sun  7 Jan 96   09:15"
                                      << "GMT :  7 Jan 96   03:45";
    // 09:15 less ten hours is 23:15 on 6 January, so the GMT label needs its own date.
    QTest::newRow("GMT on the day before") << -1 << 0 << 0 << 10.0 << "Sun  07 Jan 96   09:15"
                                           << "GMT :  06 Jan 96   23:15";
}

void MainTextsTest::headerLabels() {
    QFETCH(int, hourMode);
    QFETCH(int, dateFormat);
    QFETCH(int, localSeconds);
    QFETCH(double, localOffset);
    const FormatPatterns p = patternsFor(hourMode, 0, dateFormat, localSeconds);
    const SlotTable table = twoZones(localOffset, 0);
    // The 32 seconds make a label that wrongly shows or drops them fail the comparison.
    const SerialDate now = makeDateTime(1996, 1, 7, 9, 15, 32);
    QFETCH(QString, systemTime);
    QFETCH(QString, gmtTime);
    QCOMPARE(QString::fromStdString(systemTimeText(p, now)), systemTime);
    QCOMPARE(QString::fromStdString(gmtTimeText(p, table, now)), gmtTime);
}

void MainTextsTest::rowTimes_data() {
    QTest::addColumn<int>("hourMode");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<double>("otherOffset");
    QTest::addColumn<QString>("text");
    QTest::newRow("same zone") << -1 << 0 << 0 << 9 << 15 << 1.0 << "07 Jan  09:15";
    // Without a date the two separating blanks stay in front of the time.
    QTest::newRow("no date, seconds, 12h") << 0 << 3 << 2 << 9 << 15 << 1.0 << "  9:15:32 a";
    QTest::newRow("short hour") << -1 << 1 << 0 << 9 << 5 << 1.0 << "07 Jan  9:05";
    QTest::newRow("short hour, two digits") << -1 << 1 << 0 << 10 << 5 << 1.0 << "07 Jan  10:05";
    // Hour 0 must read as 12 with an a, and hour 12 below as 12 with a p.
    QTest::newRow("12h after midnight") << 0 << 0 << 0 << 0 << 30 << 1.0 << "07 Jan  12:30 a";
    QTest::newRow("12h at noon") << 0 << 0 << 0 << 12 << 0 << 1.0 << "07 Jan  12:00 p";
    QTest::newRow("half hour apart") << -1 << 0 << 0 << 9 << 15 << 6.5 << "07 Jan  14:45";
    // 02:00 at one hour east is 01:00 GMT, and five hours west of that is 20:00 on 6 January.
    QTest::newRow("west, day before") << -1 << 0 << 1 << 2 << 0 << -5.0 << "6 Jan  20:00";
}

// The local offset is fixed at 1.0, so the expected time is the given one, less an hour, plus
// otherOffset: 9:15 with 6.5 becomes 14:45.
void MainTextsTest::rowTimes() {
    QFETCH(int, hourMode);
    QFETCH(int, timeFormat);
    QFETCH(int, dateFormat);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(double, otherOffset);
    const FormatPatterns p = patternsFor(hourMode, timeFormat, dateFormat, 0);
    const SlotTable table = twoZones(1.0, otherOffset);
    const SerialDate now = makeDateTime(1996, 1, 7, hour, minute, 32);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(rowTimeText(p, table, 5, now)), text);
}

// The main formats are 0 while the clocks get 3 and 2, so seconds and a missing date can only come
// from the clock settings. Clock 3 shows 9:05:32 - 1 h + 6.5 h = 14:35:32; clock 1 keeps the local
// offset.
void MainTextsTest::separateClockFollowsItsOwnFormats() {
    const FormatPatterns p = patternsFor(-1, 0, 0, 0, 3, 2);
    const SlotTable table = twoZones(1.0, 6.5);
    const SerialDate now = makeDateTime(1996, 1, 7, 9, 5, 32);
    QCOMPARE(QString::fromStdString(separateClockTimeText(p, table, 3, now)), "  14:35:32");
    QCOMPARE(QString::fromStdString(separateClockTimeText(p, table, 1, now)), "  9:05:32");
}

// Date format 2 empties the row date pattern, yet the header still shows a date, with the day
// unpadded.
void MainTextsTest::headerKeepsADateWithoutRowDates() {
    const FormatPatterns p = patternsFor(-1, 0, 2, 0);
    QCOMPARE(QString::fromStdString(p.rowDatePattern), QString());
    QCOMPARE(QString::fromStdString(systemTimeText(p, makeDateTime(1996, 1, 7, 9, 15, 0))),
             "Sun  7 Jan 96   09:15");
}

// The mark follows localSlot and not the name or offset: both slots have offset 0 here.
void MainTextsTest::localRowCarriesMark() {
    SlotTable table = twoZones(0, 0);
    table.localSlot = 5;
    QCOMPARE(QString::fromStdString(rowNameCaption(table, 5)), "* There");
    QCOMPARE(QString::fromStdString(rowNameCaption(table, 4)), "Here");
}

// Rows and header are both set to show seconds, yet the caption has none, and no date either. The
// name is passed in with its mark already on it. The time is 09:15 - 1 h - 4 h = 04:15.
void MainTextsTest::taskbarCaptionNeverShowsSeconds() {
    const FormatPatterns p = patternsFor(0, 2, 0, 1);
    const SlotTable table = twoZones(1.0, -4.0);
    const SerialDate now = makeDateTime(2026, 12, 20, 9, 15, 32);
    QCOMPARE(QString::fromStdString(taskbarCaptionText(p, table, 5, "* There", now)),
             "* There  04:15 a");
}

// Runs without an application object, which is enough for texts; a test that creates widgets would
// need QTEST_MAIN.
QTEST_APPLESS_MAIN(MainTextsTest)
#include "test_main_texts.moc"
