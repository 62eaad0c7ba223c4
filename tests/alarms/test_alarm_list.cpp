// The alarm list: opening from a row's time, its pages and colours, the local view, Done, and
// alarms that fire while it is open.

#include "alarm_fixture.h"
#include "alarms/alarm_window.h"
#include "alarms/updown_bar.h"
#include "list_helpers.h"
#include "program/edit_windows.h"
#include "support/file_size_limit_fixture.h"
#include "support/palette_rgb.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace orvant;
using namespace orvant::test;

namespace {

// The first two numbers are the hours from GMT in winter and in summer: +1 and +2 for Berlin, -5
// and -4 for New York.
const LocationSlot kBerlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
const LocationSlot kNewYork{"New York", -5, -4, 0, 0, 0, kDstUs};

// `count` alarms in Berlin, one a day from 1 March 2027 at 08:00.
std::vector<AlarmRecord> dailyAlarms(int count) {
    // The day is simply counted on from 1 March. With 255 alarms it reaches 255, so the helper
    // counts on makeDateTime to carry days beyond the month's end into later months.
    std::vector<AlarmRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(alarmAtLocation(kBerlin, makeDateTime(2027, 3, 1 + i, 8, 0, 0),
                                          "Day " + std::to_string(i + 1)));
    }
    return records;
}

// Starts a program on the given alarm file and opens the list from the time of `row`. The clock
// stands at 1 February 2027, 09:30:10, a month before the first of dailyAlarms, so nothing rings
// unless a test sets an earlier alarm or moves the clock. `list` stays null if the start fails.
struct StartedList {
    ProgramFixture f;
    AlarmListDialog* list = nullptr;
    explicit StartedList(const std::vector<AlarmRecord>& alarms, int row = 0) {
        writeZoneConfig(f);
        f.writeDataFile(kAlarmFileName, alarmFileFor(alarms));
        f.platform.setNow(2027, 2, 1, 9, 30, 10);
        if (f.start()) {
            f.tick();
            list = openListFromRow(*f.program, row);
        }
    }
};

} // namespace

// Each test builds its own program, works it through clicks and scroll bars, and then compares
// three things that can differ while the list is open: the rows shown, the table in memory and the
// file.
class TestAlarmList : public QObject {
    Q_OBJECT
private slots:
    void opensFromRowTimeAndCloses();
    void opensOnTheFirstFreePage_data();
    void opensOnTheFirstFreePage();
    void turningPages();
    void localView();
    void doneWithoutEditsLeavesTheFile();
    void doneAfterTheSetupWritesTheFile();
    void emptyRowSetsUpTheNextAlarm();
    void otherCallersGiveTheirSlot();
    void alarmFiresWhileOnlyTheListIsOpen();
    void moreThanSixDueWhileTheListIsOpen();
    void escapeIsDone();
    void missingFileAskedOncePerOpening_data();
    void missingFileAskedOncePerOpening();
};

void TestAlarmList::opensFromRowTimeAndCloses() {
    StartedList s(dailyAlarms(2), 4);
    Program& p = *s.f.program;
    AlarmListDialog* list = s.list;
    QVERIFY(list != nullptr);
    QVERIFY(list->isVisible());
    QVERIFY(list->isModal());
    QCOMPARE(list->windowTitle(), "Alarms");
    QCOMPARE(list->objectName(), "xalarm");
    // The list remembers the row it was opened from.
    QCOMPARE(p.alarms.alarmSlot, 4);
    QCOMPARE(p.alarms.alarmDialogState, kAlarmListOpen);
    QCOMPARE(p.editWindowOpen, true);
    // While the list is open the main window shows the wait cursor; closing the list must undo
    // that.
    QCOMPARE(p.windows.main->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(button(*list, "bn_local")->text(), "Berlin");
    QVERIFY(button(*list, "bn_done")->isDefault());
    // The file's two alarms, on their location's clock, on the first page.
    QCOMPARE(label(*list, "lab_12")->text(), "1  -  10");
    QCOMPARE(listRow(*list, 0)->text(), "01 Mar 27  08:00 Berlin");
    QCOMPARE(listRow(*list, 1)->text(), "02 Mar 27  08:00 Berlin");
    for (int i = 0; i < kListRows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // The number in front of a row tells whether the place is taken: red with an alarm, green
        // when free. Two alarms make rows 1 and 2 red.
        QCOMPARE(listNumber(*list, row)->text(), QString::number(i + 1));
        QCOMPARE(background(listNumber(*list, row)),
                 i < 2 ? expectedRgb(kRed) : expectedRgb(kGreen));
        if (i >= 2) {
            QCOMPARE(listRow(*list, row)->text(), "");
        }
    }

    QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
    // The click clears the program's pointer at once, yet the next line still asks the dialog
    // itself. Closing must therefore not destroy the dialog within the click.
    QVERIFY(p.windows.alarms.alarmList == nullptr);
    QVERIFY(!list->isVisible());
    QCOMPARE(p.alarms.alarmDialogState, kNoAlarmDialog);
    QCOMPARE(p.editWindowOpen, false);
    // 63 lies outside 0 to 59, so it can equal no minute of the clock.
    QCOMPARE(p.tick.lastMinute, 63);
    QCOMPARE(p.alarms.table.size(), std::size_t{1 + 2}); // kept for the run
    QCOMPARE(p.alarms.alarmCount, 2);
    QCOMPARE(p.windows.main->cursor().shape(), Qt::ArrowCursor);
    // Each start of a busy state must have been matched by its end, or the depth would not be back
    // at 0.
    QCOMPARE(s.f.platform.busyDepth(), 0);
}

// The page is the number of alarms divided by ten, rounded down, as that page has the first free
// place: 3 gives page 0, and 10 gives page 1 with no alarm on it. With 255 that would be page 25,
// but the list stops at page 24, where all ten rows are taken.
void TestAlarmList::opensOnTheFirstFreePage_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("redRows");
    QTest::newRow("no alarms") << 0 << 0 << "1  -  10" << 0;
    QTest::newRow("three") << 3 << 0 << "1  -  10" << 3;
    QTest::newRow("ten") << 10 << 1 << "11  -  20" << 0;
    QTest::newRow("255") << 255 << 24 << "241  -  250" << 10;
}

void TestAlarmList::opensOnTheFirstFreePage() {
    QFETCH(int, count);
    QFETCH(int, page);
    QFETCH(QString, range);
    QFETCH(int, redRows);
    StartedList s(dailyAlarms(count));
    AlarmListDialog* list = s.list;
    QVERIFY(list != nullptr);
    QCOMPARE(list->page(), page);
    QCOMPARE(label(*list, "lab_12")->text(), range);
    // Pages count from 0 and the numbers shown from 1, so page 24 runs from 10 * 24 + 1 = 241 to
    // 250.
    QCOMPARE(listNumber(*list, 0)->text(), QString::number(10 * page + 1));
    QCOMPARE(listNumber(*list, 9)->text(), QString::number(10 * page + 10));
    for (int i = 0; i < kListRows; ++i) {
        const bool red = i < redRows;
        QCOMPARE(background(listNumber(*list, i)), red ? expectedRgb(kRed) : expectedRgb(kGreen));
        QCOMPARE(background(listRow(*list, i)), expectedRgb(kWhite));
        // A row has text exactly when its number is red.
        QCOMPARE(listRow(*list, i)->text().isEmpty(), !red);
    }
    if (count == 3) {
        QCOMPARE(listRow(*list, 2)->text(), "03 Mar 27  08:00 Berlin");
    }
}

void TestAlarmList::turningPages() {
    StartedList s(dailyAlarms(12));
    AlarmListDialog* list = s.list;
    // Twelve alarms open page 1, where the eleventh and twelfth fill the first two rows and the
    // third is free.
    QCOMPARE(list->page(), 1);
    QCOMPARE(listRow(*list, 1)->text(), "12 Mar 27  08:00 Berlin");
    QCOMPARE(background(listNumber(*list, 1)), expectedRgb(kRed));
    QCOMPARE(background(listNumber(*list, 2)), expectedRgb(kGreen));
    // The bar's value is the page, counted from 0.
    control<QScrollBar>(*list, "alarmscroll")->setValue(0);
    QCOMPARE(label(*list, "lab_12")->text(), "1  -  10");
    QCOMPARE(listNumber(*list, 9)->text(), "10");
    QCOMPARE(listRow(*list, 9)->text(), "10 Mar 27  08:00 Berlin");
    QCOMPARE(background(listNumber(*list, 9)), expectedRgb(kRed));
    // Holding the mouse on the page control's arrow turns one page on.
    QTest::mouseClick(control<QScrollBar>(*list, "alarmscroll"), Qt::LeftButton, {},
                      QPoint(control<QScrollBar>(*list, "alarmscroll")->width() - 4,
                             control<QScrollBar>(*list, "alarmscroll")->height() / 2));
    // The click lies 4 pixels from the bar's right end at half its height, on the arrow that leads
    // forward, so page 0 becomes page 1.
    QCOMPARE(list->page(), 1);
}

// Holding the mouse on a row shows that one alarm in local time, while the button switches every
// row until it is pressed again. Local is Berlin here, the place of the row the list was opened
// from.
void TestAlarmList::localView() {
    // New York 14:00 on 15 July 2027 (summer, GMT-4) is 18:00 GMT, 20:00 in Berlin (summer).
    // The second alarm, in winter: New York 09:00 on 10 Dec 2027 is 15:00 in Berlin.
    StartedList s({alarmAtLocation(kNewYork, makeDateTime(2027, 7, 15, 14, 0, 0)),
                   alarmAtLocation(kNewYork, makeDateTime(2027, 12, 10, 9, 0, 0))});
    AlarmListDialog* list = s.list;
    PressLabel* row = listRow(*list, 0);
    QCOMPARE(row->text(), "15 Jul 27  14:00 New York");
    QTest::mousePress(row, Qt::LeftButton);
    QCOMPARE(row->text(), " = 15 Jul 27  20:00 Berlin");
    QCOMPARE(background(row), expectedRgb(kYellow));
    // The other row keeps its own location's time while the first is held.
    QCOMPARE(listRow(*list, 1)->text(), "10 Dec 27  09:00 New York");
    QTest::mouseRelease(row, Qt::LeftButton);
    QCOMPARE(row->text(), "15 Jul 27  14:00 New York");
    QCOMPARE(background(row), expectedRgb(kWhite));
    // Pressing an empty row changes nothing.
    QTest::mousePress(listNumber(*list, 4), Qt::LeftButton);
    QCOMPARE(listRow(*list, 4)->text(), QString());
    QCOMPARE(background(listRow(*list, 4)), expectedRgb(kWhite));
    QTest::mouseRelease(listNumber(*list, 4), Qt::LeftButton);

    // The button changes the texts of the whole page. The leading " = " marks a converted time,
    // and a row without an alarm stays empty instead of showing the mark alone.
    QTest::mouseClick(button(*list, "bn_local"), Qt::LeftButton);
    QVERIFY(list->listLocalView);
    QCOMPARE(listRow(*list, 0)->text(), " = 15 Jul 27  20:00 Berlin");
    QCOMPARE(listRow(*list, 1)->text(), " = 10 Dec 27  15:00 Berlin");
    QCOMPARE(listRow(*list, 2)->text(), QString());
    QTest::mouseClick(button(*list, "bn_local"), Qt::LeftButton);
    QVERIFY(!list->listLocalView);
    QCOMPARE(listRow(*list, 1)->text(), "10 Dec 27  09:00 New York");
    QCOMPARE(background(listRow(*list, 1)), expectedRgb(kWhite));
    // Turning the page returns to the normal texts too.
    QTest::mouseClick(button(*list, "bn_local"), Qt::LeftButton);
    // The bar must really change its value, since a scroll bar set to the value it already has
    // reports nothing. It goes to page 1 and back, so the same first row can be compared.
    control<QScrollBar>(*list, "alarmscroll")->setValue(1);
    control<QScrollBar>(*list, "alarmscroll")->setValue(0);
    QVERIFY(!list->listLocalView);
    QCOMPARE(listRow(*list, 0)->text(), "15 Jul 27  14:00 New York");
}

void TestAlarmList::doneWithoutEditsLeavesTheFile() {
    // Written with blanks that a save would not write: the bytes show whether it was saved.
    std::string bytes = alarmFileFor(dailyAlarms(2));
    // The count is the single digit 2, so the blanks land between it and its line end.
    bytes.insert(1, "  ");
    StartedList s({});
    s.f.writeDataFile(kAlarmFileName, bytes);
    // This first Done closes a list that was opened on an empty table. As nothing was edited, it
    // must not write that table over the file just put there.
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    Program& p = *s.f.program;
    s.list = openListFromRow(p, 0);
    // Opening the list has read the file again, and the blanks after the count did no harm.
    QCOMPARE(p.alarms.alarmCount, 2);
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    QCOMPARE(s.f.readDataFile(kAlarmFileName), bytes);
}

void TestAlarmList::doneAfterTheSetupWritesTheFile() {
    StartedList s(dailyAlarms(2));
    Program& p = *s.f.program;
    AlarmSetupDialog* setup = openSetupAt(p, 2);
    QVERIFY(setup != nullptr);
    QTest::mouseClick(button(*setup, "bn_cancel"), Qt::LeftButton);
    QVERIFY(s.list->listEdited); // a cancelled setup counts as an edit
    // Kept for the comparison at the end. The save must rebuild these same bytes from the table in
    // memory, as the file holds garbage by then.
    const std::string before = s.f.readDataFile(kAlarmFileName);
    s.f.writeDataFile(kAlarmFileName, "garbage that the save replaces");
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    QCOMPARE(s.f.readDataFile(kAlarmFileName), before);
}

void TestAlarmList::emptyRowSetsUpTheNextAlarm() {
    StartedList s(dailyAlarms(3));
    Program& p = *s.f.program;
    // Row 7 is free and only three alarms exist. The new alarm does not stay in row 7 but becomes
    // the fourth, directly after the others.
    AlarmSetupDialog* setup = openSetupAt(p, 7);
    QVERIFY(setup != nullptr);
    QVERIFY(setup->isModal());
    QVERIFY(!p.alarms.editedAlarm);        // a new alarm
    QCOMPARE(p.alarmHolds.isSet(), false); // a new alarm is none of the pending ones
    QCOMPARE(s.list->cursor().shape(), Qt::WaitCursor);
    // A new alarm starts at the present moment, 1 February 09:30, so changing only the month gives
    // 1 April 09:30. That is later than the three in March, so it also comes last in time.
    control<UpDownBar>(*setup, "monthscroll")->setUpDownValue(4);
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY(p.windows.alarms.alarmSetup == nullptr);
    QCOMPARE(s.list->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(p.alarms.alarmCount, 4);
    QCOMPARE(listRow(*s.list, 3)->text(), "01 Apr 27  09:30 Berlin");
    QCOMPARE(background(listNumber(*s.list, 3)), expectedRgb(kRed));
    // Just one place was filled; the next is still free.
    QCOMPARE(background(listNumber(*s.list, 4)), expectedRgb(kGreen));
}

void TestAlarmList::otherCallersGiveTheirSlot() {
    ProgramFixture f;
    writeZoneConfig(f);
    f.platform.setNow(2027, 2, 1, 9, 30, 10);
    QVERIFY(f.start());
    Program& p = *f.program;
    openAlarmList(p, 13); // as the time of separate clock 2 does
    QVERIFY(p.windows.alarms.alarmList != nullptr);
    AlarmSetupDialog* setup = openSetupAt(p, 1);
    QCOMPARE(locationChooser(*setup)->currentText(), "Honolulu");
    // 09:30 in Berlin is 08:30 GMT and 22:30 of the day before in Honolulu. The setup therefore
    // proposes hour 22 on 31 January, not 1 February.
    QCOMPARE(label(*setup, "sethour")->text(), "22"); // Honolulu is GMT-10, Berlin GMT+1
    QCOMPARE(label(*setup, "tage")->text(), "31");
    QCOMPARE(label(*setup, "monat")->text(), "Jan");
}

void TestAlarmList::alarmFiresWhileOnlyTheListIsOpen() {
    std::vector<AlarmRecord> alarms = dailyAlarms(3);
    // The first alarm is moved to 09:45 today, a quarter of an hour after the start. It is still
    // the earliest, so the order of the table holds.
    alarms[0] = alarmAtLocation(kBerlin, makeDateTime(2027, 2, 1, 9, 45, 0), "Soon");
    StartedList s(alarms);
    Program& p = *s.f.program;
    const std::string fileBefore = s.f.readDataFile(kAlarmFileName);
    s.f.platform.setNow(2027, 2, 1, 9, 45, 0);
    s.f.tick();
    AlarmWindow* window = p.windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    QCOMPARE(alarmMessages(*window), "Soon");
    QVERIFY(window->isModal()); // usable above the list
    // Gone from the loaded table and from the pending copies, still in the file.
    QCOMPARE(p.alarms.alarmCount, 2);
    // The remaining alarms move up one row, which leaves the third row empty.
    QCOMPARE(listRow(*s.list, 0)->text(), "02 Mar 27  08:00 Berlin");
    QCOMPARE(listRow(*s.list, 2)->text(), QString());
    QCOMPARE(p.alarms.pending[0].message, std::string("Day 2"));
    // With two alarms left, the third pending place is back to its default value.
    QCOMPARE(p.alarms.pending[2], PendingAlarm{});
    // The file is left alone while the list is open and changes only with Done.
    QCOMPARE(s.f.readDataFile(kAlarmFileName), fileBefore);
    QCOMPARE(p.alarms.alarmFired, 0);
    QCOMPARE(p.alarmHolds.isSet(), false);
    // It does not fire again, and the list closing takes it out of the file once.
    QTest::mouseClick(button(*window, "endalarm"), Qt::LeftButton);
    // Four more passes, from 09:46 to 09:49. The alarm is still in the file at this time, so it
    // must not be taken up from there again.
    for (int minute = 46; minute < 50; ++minute) {
        s.f.platform.setNow(2027, 2, 1, 9, minute, 0);
        s.f.tick();
    }
    QVERIFY(p.windows.alarms.alarmWindow == nullptr);
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    // Read from the file, not from the program's table, to see what Done has written.
    const AlarmState file = readAlarms(s.f);
    QCOMPARE(file.alarmCount, 2);
    QCOMPARE(file.table[1].message, std::string("Day 2"));
    QCOMPARE(file.table[2].message, std::string("Day 3"));
    // With the list closed the program runs normally again, and the alarm that has rung must not
    // come back.
    s.f.platform.setNow(2027, 2, 1, 9, 51, 0);
    s.f.tick();
    QVERIFY(p.windows.alarms.alarmWindow == nullptr);
    QCOMPARE(p.alarms.alarmCount, 2);
}

// Eight alarms due at once, more than the six pending copies: all ring in the one pass and leave
// the loaded table; the list's Done takes them out of the file.
void TestAlarmList::moreThanSixDueWhileTheListIsOpen() {
    std::vector<AlarmRecord> alarms = dailyAlarms(9);
    QStringList expected;
    // Alarms 0 to 7 are due from 09:40 to 09:47. The ninth keeps its date, 9 March 08:00, and has
    // to survive.
    for (int i = 0; i < 8; ++i) {
        const std::string message = "Soon " + std::to_string(i);
        alarms[static_cast<std::size_t>(i)] =
            alarmAtLocation(kBerlin, makeDateTime(2027, 2, 1, 9, 40 + i, 0), message);
        expected << QStringLiteral("01 Feb 27   09:%1  Berlin\n%2")
                        .arg(40 + i)
                        .arg(QString::fromStdString(message));
    }
    StartedList s(alarms);
    Program& p = *s.f.program;
    QVERIFY(s.list != nullptr);
    const std::string fileBefore = s.f.readDataFile(kAlarmFileName);
    // At 09:50 all eight are past, and a single pass has to deal with them.
    s.f.platform.setNow(2027, 2, 1, 9, 50, 0);
    s.f.tick();
    AlarmWindow* window = p.windows.alarms.alarmWindow;
    QVERIFY(window != nullptr);
    // The window shows the eight in order of time with an empty line between them.
    QCOMPARE(alarmMessages(*window), expected.join(QStringLiteral("\n\n")));
    QCOMPARE(p.alarms.alarmCount, 1);
    QCOMPARE(listRow(*s.list, 0)->text(), "09 Mar 27  08:00 Berlin");
    QCOMPARE(listRow(*s.list, 1)->text(), QString());
    // The pending copies are filled again from the table, so the one alarm left moves to the
    // front.
    QCOMPARE(p.alarms.pending[0].message, std::string("Day 9"));
    QCOMPARE(p.alarms.pending[1], PendingAlarm{});
    QCOMPARE(s.f.readDataFile(kAlarmFileName), fileBefore);
    QTest::mouseClick(button(*window, "endalarm"), Qt::LeftButton);
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(s.f);
    QCOMPARE(file.alarmCount, 1);
    QCOMPARE(file.table[1].message, std::string("Day 9"));
}

void TestAlarmList::escapeIsDone() {
    StartedList s(dailyAlarms(1));
    Program& p = *s.f.program;
    // Place 2 is free, so this is the setup of a new alarm. Cancelling it adds nothing but marks
    // the list as edited, and without that mark Escape would have nothing to save.
    openSetupAt(p, 2);
    QTest::mouseClick(button(*p.windows.alarms.alarmSetup, "bn_cancel"), Qt::LeftButton);
    s.f.writeDataFile(kAlarmFileName, "replaced by Done");
    QTest::keyClick(s.list, Qt::Key_Escape);
    QVERIFY(p.windows.alarms.alarmList == nullptr);
    // The text put in the file is no alarm file, so reading one alarm back proves that Escape has
    // saved the table.
    QCOMPARE(readAlarms(s.f).alarmCount, 1);
    QCOMPARE(p.alarms.alarmDialogState, kNoAlarmDialog);
}

void TestAlarmList::missingFileAskedOncePerOpening_data() {
    QTest::addColumn<bool>("ok"); // OK, with a folder where no file can be written; else Cancel
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK, the new file cannot be made") << true;
}

void TestAlarmList::missingFileAskedOncePerOpening() {
    QFETCH(bool, ok);
    StartedList s(dailyAlarms(2));
    Program& p = *s.f.program;
    // The list from the start is closed first, so that both openings below meet a missing file.
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    QFile::remove(s.f.dir.filePath(kAlarmFileName));
    // Nothing can be written, as in a folder without the right to write.
    FileSizeLimit limit(0);
    // The second opening must ask again, as an answer holds for one opening only.
    for (int opening = 1; opening <= 2; ++opening) {
        const std::size_t shownBefore = s.f.platform.messages().size();
        // The answers have to be laid down before the list is opened, because the questions come
        // up while it opens.
        s.f.platform.expectMessage(QStringLiteral("Create New File ?"),
                                   ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
        if (ok) {
            s.f.platform.expectMessage(QStringLiteral("could not be written"), MessageAnswer::Ok);
        }
        AlarmListDialog* list = openListFromRow(p, 0);
        QVERIFY(s.f.platform.allExpectedShown());
        // The exact number matters: one message after Cancel, two after OK, when the failed
        // writing is reported as well. A question asked twice in one opening would show here.
        QCOMPARE(s.f.platform.messages().size(), shownBefore + (ok ? 2 : 1));
        QVERIFY(list != nullptr);
        QVERIFY(list->isVisible());
        // The list opens all the same, but empty. The two alarms loaded earlier are not kept once
        // their file is gone.
        QCOMPARE(p.alarms.alarmCount, 0);
        QCOMPARE(background(listNumber(*list, 0)), expectedRgb(kGreen));
        QTest::mouseClick(button(*list, "bn_done"), Qt::LeftButton);
        QVERIFY(p.windows.alarms.alarmList == nullptr);
        // Done without an edit writes nothing, so no file appears and the second opening starts
        // from the same state as the first.
        QVERIFY(!s.f.dataFileExists(kAlarmFileName));
    }
}

// The tests show real windows, so they need the QApplication created here.
QTEST_MAIN(TestAlarmList)
#include "test_alarm_list.moc"
