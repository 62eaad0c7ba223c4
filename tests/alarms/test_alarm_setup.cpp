// The alarm setup dialog: what it shows for a new and a stored alarm, the local preview across
// summer times, Set Alarm's refusals and its place in the table, Delete, Cancel, the additions
// that wait for the list's Done, and editing while the watch runs.

#include "alarm_fixture.h"
#include "alarms/alarm_table.h"
#include "alarms/alarm_window.h"
#include "alarms/updown_bar.h"
#include "list_helpers.h"
#include "widgets/click_label.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

using namespace orvant;
using namespace orvant::test;

namespace {

// The two numbers after the name are the standard and the summer offset from GMT in hours, so
// Berlin is GMT+1 in winter and GMT+2 in summer. Alarms built from this record carry these values
// themselves and do not depend on what the program's slot table holds.
const LocationSlot kBerlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
// Sydney's summer runs across the turn of the year, so within one calendar year its end comes
// before its start. storedAlarm relies on this: for 2028 the rule gives an end on 2 April and a
// start on 1 October.
const LocationSlot kSydney{
    "Sydney", 10, 11, 0, 0, 0, static_cast<std::int16_t>(weekRuleCode(4, 1, 2, 1))};

// Brings up the program for one test with a given alarm file and a fixed local (Berlin) time. `p`
// stays null if the start fails, and `list` stays null until open() or the test itself sets it, so
// neither may be used before then.
struct Started {
    ProgramFixture f;
    Program* p = nullptr;
    AlarmListDialog* list = nullptr;
    Started(const std::vector<AlarmRecord>& alarms, int year, int month, int day, int hour,
            int minute, int second) {
        // Zone configuration, alarm file and clock must all be in place before start(), because
        // the tests expect the program to come up with these alarms already in its table and with
        // this time as the present.
        writeZoneConfig(f);
        f.writeDataFile(kAlarmFileName, alarmFileFor(alarms));
        f.platform.setNow(year, month, day, hour, minute, second);
        if (f.start()) {
            p = f.program.get();
            f.tick();
        }
    }
    // `zeitRow` selects the location a new alarm begins with (5 gives Tokyo, 3 London). `listRow`
    // counts from 1, so 1 is the first alarm, whereas the listRow() helper used in the checks
    // counts from 0. A row past the last alarm opens the dialog for a new one.
    AlarmSetupDialog* open(int zeitRow, int listRow) {
        list = openListFromRow(*p, zeitRow);
        return openSetupAt(*p, listRow);
    }
};

// Collects the dialog's own labels in the order day, month, year, hour, separator, minute. They
// show the time at the alarm's location; the local equivalent is read separately with
// localAlarmText().
QStringList shownTime(const AlarmSetupDialog* s) {
    return {label(*s, "tage")->text(),    label(*s, "monat")->text(),  label(*s, "jahr")->text(),
            label(*s, "sethour")->text(), label(*s, "Label9")->text(), label(*s, "setmin")->text()};
}

// Sends real key presses, so the chooser goes through the same editing steps as with a user at the
// keyboard. An empty text leaves the field cleared, since nothing is typed after the deletion; the
// refusals test uses this.
void typeLocation(AlarmSetupDialog* s, const QString& text) {
    locationChooser(*s)->lineEdit()->selectAll();
    QTest::keyClick(locationChooser(*s)->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(locationChooser(*s)->lineEdit(), text);
}

// Builds alarms at 08:00 Berlin time on consecutive March days, each named after its day. They
// come in ascending order, so record i of the result belongs at table[i + 1] when no other alarm
// is earlier. With firstDay 2 and count 7 the names run from "Day 2" to "Day 8".
std::vector<AlarmRecord> berlinAlarms(int count, int firstDay = 1) {
    std::vector<AlarmRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(alarmAtLocation(kBerlin, makeDateTime(2027, 3, firstDay + i, 8, 0, 0),
                                          "Day " + std::to_string(firstDay + i)));
    }
    return records;
}

} // namespace

// Each test starts its own program through Started and then drives the dialogs with clicks, keys
// and simulated ticks, so no state passes from one test to the next. Results are checked in up to
// three places: the table and pending copies in memory, the rows of the list, and the alarm file
// after Done. Slots ending in _data supply the rows for the test of the same name.
class TestSetAlarm : public QObject {
    Q_OBJECT
private slots:
    void newAlarmShowsTheLocationsPresentTime();
    void upperArrowRaisesTheValue();
    void previewAcrossSummerTimes();
    void dayPastTheMonthsEndCarriesOver();
    void refusals_data();
    void refusals();
    void typedSlotNameIsThatSlot();
    void storedAlarm();
    void laterTimeMovesTheAlarmDown();
    void cancelLeavesTheAlarm();
    void deleteAlarm();
    void additionsWaitForDone();
    void editingAPendingAlarmHoldsTheWatch();
    void editingALaterAlarmWhileOneFires();
    void closingEndsOnlyTheSetupsOwnHold_data();
    void closingEndsOnlyTheSetupsOwnHold();
    void editedAlarmFiresWithOthers_data();
    void editedAlarmFiresWithOthers();
    void userProgramButton();
    void userProgramGetsTheQuotedWords();
};

void TestSetAlarm::newAlarmShowsTheLocationsPresentTime() {
    Started s({}, 2027, 1, 20, 9, 30, 40);
    AlarmSetupDialog* setup = s.open(5, 1); // Tokyo's time
    QVERIFY(setup != nullptr);
    QCOMPARE(setup->windowTitle(), "Alarm Setup");
    QCOMPARE(setup->objectName(), "setalarm");
    QCOMPARE(s.p->alarms.alarmDialogState, kAlarmSetupOpen);
    QCOMPARE(locationChooser(*setup)->count(), kSlotCount);
    QCOMPARE(locationChooser(*setup)->itemText(3), "London");
    QCOMPARE(locationChooser(*setup)->currentText(), "Tokyo");
    QCOMPARE(setup->newAlarmMode, 1);
    // Berlin 09:30 in January is 08:30 GMT, and Tokyo at GMT+9 then has 17:30. The 40 seconds of
    // the present time are dropped, since an alarm is set to the minute.
    QCOMPARE(shownTime(setup), QStringList({"20", "Jan", "2027", "17", ":", "30"}));
    QCOMPARE(label(*setup, "lb_local")->text(), "Berlin");
    // The preview turns the shown 17:30 in Tokyo back into local time, which must give the 09:30
    // the test started from.
    QCOMPARE(localAlarmText(*setup), "  20 Jan 27  09:30 ");
    QCOMPARE(button(*setup, "bn_cal")->text(), "no user program");
    QVERIFY(!button(*setup, "bn_cal")->isEnabled());
    // Every year from 1900 to 2099 can be set.
    control<UpDownBar>(*setup, "yearscroll")->setUpDownValue(0);
    QCOMPARE(label(*setup, "jahr")->text(), "1900");
    // The bar counts years from 1900, so 500 would mean 2400. The value is held at the upper end
    // of the range, which is 199 or the year 2099.
    control<UpDownBar>(*setup, "yearscroll")->setUpDownValue(500);
    QCOMPARE(label(*setup, "jahr")->text(), "2099");
}

void TestSetAlarm::upperArrowRaisesTheValue() {
    Started s({}, 2027, 1, 20, 9, 30, 40);
    AlarmSetupDialog* setup = s.open(0, 1);
    UpDownBar* bar = control<UpDownBar>(*setup, "minscroll");
    QCOMPARE(label(*setup, "setmin")->text(), "30");
    // A click 3 pixels below the top edge hits the upper arrow, and one 3 pixels above the bottom
    // edge the lower arrow. One click up and two down take the minute from 30 to 31 and then to
    // 29.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
    QCOMPARE(label(*setup, "setmin")->text(), "31");
    QCOMPARE(localAlarmText(*setup), "  20 Jan 27  09:31 ");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    QCOMPARE(label(*setup, "setmin")->text(), "29");
}

void TestSetAlarm::previewAcrossSummerTimes() {
    // Local Berlin (GMT+1, summer GMT+2), a location of GMT-5 without summer time.
    Started s({}, 1996, 1, 10, 12, 0, 30);
    // The slot is replaced in the running program before the dialog opens, so that the chooser
    // offers Bogota and the new alarm takes its offsets from it.
    LocationSlot& bogota = s.p->world.slotTable.slot[7];
    bogota = {"Bogota", -5, -5, 0, 0, -5, kDstNone};
    AlarmSetupDialog* setup = s.open(7, 1);
    QCOMPARE(locationChooser(*setup)->currentText(), "Bogota");
    // Local 12:00 in January is 11:00 GMT, which is 06:00 at GMT-5.
    QCOMPARE(shownTime(setup), QStringList({"10", "Jan", "1996", "06", ":", "00"}));
    setAlarmControls(*setup, 15, 7, 1996, 14, 0);
    // 14:00 at GMT-5 is 19:00 GMT. Berlin is on summer time in July, so the preview shows 21:00;
    // the winter offset would give 20:00.
    QCOMPARE(localAlarmText(*setup), "  15 Jul 96  21:00 ");
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    const AlarmRecord& r = s.p->alarms.table[1];
    QCOMPARE(r.locationName, std::string("Bogota"));
    QCOMPARE(r.alarmTime, makeDateTime(1996, 7, 15, 14, 0, 0));
    QCOMPARE(r.alarmOffset, -5.0);
    QCOMPARE(r.gmtTime, makeDateTime(1996, 7, 15, 19, 0, 0));
    // In Sydney's summer (January) and in its winter (July), against Berlin's.
    AlarmSetupDialog* again = openSetupAt(*s.p, 2);
    // The location must be chosen before the time is set, as choosing an entry puts the date and
    // time back to that place's present.
    chooseEntry(again, 4);
    setAlarmControls(*again, 15, 1, 1997, 9, 0); // Sydney GMT+11, Berlin GMT+1
    // 09:00 at GMT+11 is 22:00 GMT on the day before, hence 23:00 on 14 January in Berlin. In July
    // the distance shrinks from ten hours to eight, so the same 09:00 falls at 01:00 on the 15th.
    // Each side must use its own rule for the alarm's date.
    QCOMPARE(localAlarmText(*again), "  14 Jan 97  23:00 ");
    setAlarmControls(*again, 15, 7, 1997, 9, 0); // Sydney GMT+10, Berlin GMT+2
    QCOMPARE(localAlarmText(*again), "  15 Jul 97  01:00 ");
}

// The controls may stand on a day the month does not have. The labels keep showing 31 Apr as set,
// while the preview and the stored record both use the real date it runs over to, 1 May.
void TestSetAlarm::dayPastTheMonthsEndCarriesOver() {
    Started s({}, 2027, 1, 20, 9, 30, 40);
    AlarmSetupDialog* setup = s.open(0, 1);
    setAlarmControls(*setup, 31, 4, 2027, 10, 0);
    QCOMPARE(label(*setup, "tage")->text(), "31");
    QCOMPARE(label(*setup, "monat")->text(), "Apr");
    QCOMPARE(localAlarmText(*setup), "  01 May 27  10:00 ");
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QCOMPARE(s.p->alarms.table[1].alarmTime, makeDateTime(2027, 5, 1, 10, 0, 0));
}

void TestSetAlarm::refusals_data() {
    // A single "-" stands for clearing the field, because the empty string already means that the
    // entry is left alone.
    QTest::addColumn<QString>("location"); // "" leaves the chosen entry
    QTest::addColumn<int>("minute");       // of 10:xx on London's clock, now 10:15:30 there
    QTest::addColumn<QString>("message");  // "" when accepted
    QTest::newRow("empty location") << "-" << 20 << "No City selected";
    QTest::newRow("typed, not a slot") << "Atlantis" << 20 << "No City selected";
    // An alarm has no seconds, so 10:15 means 10:15:00 and lies 30 seconds behind the present
    // 10:15:30. The next row, 10:16:00, is the earliest minute that is accepted.
    QTest::newRow("past by 30 seconds") << "" << 15 << "Alarm Date and Time has passed !";
    QTest::newRow("next minute") << "" << 16 << "";
}

void TestSetAlarm::refusals() {
    QFETCH(QString, location);
    QFETCH(int, minute);
    QFETCH(QString, message);
    Started s({}, 2027, 1, 20, 11, 15, 30); // Berlin 11:15:30 is London 10:15:30
    AlarmSetupDialog* setup = s.open(3, 1);
    if (location == "-") {
        typeLocation(setup, QString());
    } else if (!location.isEmpty()) {
        typeLocation(setup, location);
    }
    // Only the minute is changed. The hour stays at the 10 that the dialog took from London's
    // present time when it opened.
    control<UpDownBar>(*setup, "minscroll")->setUpDownValue(minute);
    if (!message.isEmpty()) {
        // The expected message and its answer have to be registered before the click, since the
        // message is shown and answered while the click is being handled.
        s.f.platform.expectMessage(message, MessageAnswer::Ok);
    }
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QVERIFY(s.f.platform.allExpectedShown());
    QCOMPARE(s.f.platform.busyDepth(), 0);
    if (message.isEmpty()) {
        QVERIFY(s.p->windows.alarms.alarmSetup == nullptr);
        QCOMPARE(s.p->alarms.alarmCount, 1);
        QCOMPARE(s.p->alarms.table[1].gmtTime, makeDateTime(2027, 1, 20, 10, 16, 0));
        QCOMPARE(s.p->alarmHolds.isSet(), false);
        return;
    }
    const MessageRequest& shown = s.f.platform.messages().back();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.title, message.startsWith("Alarm") ? "ORVANT ALARM SETUP" : "ORVANT");
    QVERIFY(shown.icon == MessageIcon::Exclamation);
    // The dialog stays, nothing is stored, and the watch waits until the dialog closes.
    QVERIFY(s.p->windows.alarms.alarmSetup == setup);
    QVERIFY(setup->isVisible());
    QCOMPARE(s.p->alarms.alarmCount, 0);
    QCOMPARE(s.p->alarmHolds.isSet(), true);
    // Taken before Cancel so that the later comparison shows closing left it alone. Set Alarm
    // behaves differently after a pending alarm was edited: there lastMinute becomes kForceMinute.
    const std::int16_t minuteBefore = s.p->tick.lastMinute;
    QTest::mouseClick(button(*setup, "bn_cancel"), Qt::LeftButton);
    QCOMPARE(s.p->alarmHolds.isSet(), false);
    QCOMPARE(s.p->tick.lastMinute, minuteBefore); // a held watch is not forced to run
}

void TestSetAlarm::typedSlotNameIsThatSlot() {
    Started s({}, 2027, 1, 20, 9, 30, 40);
    AlarmSetupDialog* setup = s.open(0, 1);
    typeLocation(setup, QStringLiteral("Tokyo"));
    setAlarmControls(*setup, 1, 2, 2027, 7, 0);
    // 07:00 on 1 February at GMT+9 is 22:00 GMT on 31 January, which is 23:00 in Berlin. The
    // preview therefore already follows the typed name and not the Berlin entry the dialog opened
    // with.
    QCOMPARE(localAlarmText(*setup), "  31 Jan 27  23:00 ");
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    const AlarmRecord& r = s.p->alarms.table[1];
    QCOMPARE(r.locationName, std::string("Tokyo"));
    QCOMPARE(r.alarmOffset, 9.0);
    QCOMPARE(r.standardOffset, 9.0);
}

void TestSetAlarm::storedAlarm() {
    const AlarmRecord sydney =
        alarmAtLocation(kSydney, makeDateTime(2027, 12, 24, 19, 30, 0), "Carols\nby candlelight");
    Started s({sydney}, 2027, 1, 20, 9, 30, 40);
    // Sydney has left the rows: slot 4 now shows another place.
    s.p->world.slotTable.slot[4] = {"Paris", 1, 2, 0, 0, 1, kDstEuropean};
    AlarmSetupDialog* setup = s.open(0, 1);
    QCOMPARE(setup->newAlarmMode, 0);
    QCOMPARE(locationChooser(*setup)->currentText(), "Sydney");
    QCOMPARE(control<QPlainTextEdit>(*setup, "alarmmessage")->toPlainText(),
             "Carols\nby candlelight");
    QCOMPARE(shownTime(setup), QStringList({"24", "Dec", "2027", "19", ":", "30"}));
    // In December Sydney is at GMT+11, so 19:30 there is 08:30 GMT and 09:30 in Berlin.
    QCOMPARE(localAlarmText(*setup), "  24 Dec 27  09:30 ");
    // Typing only searches the list: a stored alarm's location is back when the typing ends
    // without an entry chosen.
    typeLocation(setup, QStringLiteral("Tok"));
    QTest::keyClick(locationChooser(*setup)->lineEdit(), Qt::Key_Return);
    QCOMPARE(locationChooser(*setup)->currentText(), "Sydney");
    // Edited again with its own rule: in July Sydney is on GMT+10.
    setAlarmControls(*setup, 1, 7, 2028, 19, 30);
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    const AlarmRecord& r = s.p->alarms.table[1];
    QCOMPARE(r.locationName, std::string("Sydney"));
    QCOMPARE(r.alarmOffset, 10.0);
    QCOMPARE(r.dstRule, sydney.dstRule);
    QCOMPARE(r.summerOffset, 11.0);
    // Both dates are worked out anew for 2028, the year the alarm was moved to. 1 July lies after
    // the end on 2 April and before the start on 1 October, which is why alarmOffset is the
    // standard 10.
    QCOMPARE(r.dstStart, makeDate(2028, 10, 1));
    QCOMPARE(r.dstEnd, makeDate(2028, 4, 2));
    QCOMPARE(r.message, std::string("Carols\nby candlelight"));

    // Choosing a location resets date and time to its present time.
    AlarmSetupDialog* again = openSetupAt(*s.p, 1);
    chooseEntry(again, 5);
    QCOMPARE(locationChooser(*again)->currentText(), "Tokyo");
    // The alarm stood at 1 July 2028, 19:30. That time is dropped when the location changes, and
    // Tokyo's present time takes its place, just as for a new alarm.
    QCOMPARE(shownTime(again), QStringList({"20", "Jan", "2027", "17", ":", "30"}));
}

void TestSetAlarm::laterTimeMovesTheAlarmDown() {
    Started s(berlinAlarms(8), 2027, 1, 20, 9, 30, 40);
    AlarmSetupDialog* setup = s.open(0, 2);
    QCOMPARE(s.p->alarmHolds.isSet(), true);    // the second alarm is one of the pending copies
    setAlarmControls(*setup, 7, 3, 2027, 9, 0); // after Day 7, before Day 8
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    std::vector<std::string> order;
    for (int i = 1; i <= 8; ++i) {
        order.push_back(s.p->alarms.table[static_cast<std::size_t>(i)].message);
    }
    QCOMPARE(order, (std::vector<std::string>{"Day 1", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7",
                                              "Day 2", "Day 8"}));
    // The table counts from 1 and the six pending copies from 0, so pending[1] is the second alarm
    // in order. Day 2 has moved to place 7 and left the pending copies, which close up and take in
    // Day 7 as the sixth.
    QCOMPARE(s.p->alarms.pending[1].message, std::string("Day 3"));
    QCOMPARE(s.p->alarms.pending[5].message, std::string("Day 7"));
    QCOMPARE(listRow(*s.list, 6)->text(), "07 Mar 27  09:00 Berlin");
    QCOMPARE(s.p->alarmHolds.isSet(), false);
}

void TestSetAlarm::cancelLeavesTheAlarm() {
    Started s(berlinAlarms(2), 2027, 1, 20, 9, 30, 40);
    // Read from the file and not from memory, so that one record serves for both checks: the table
    // right after Cancel, and the file after Done has written that table again.
    const AlarmRecord before = readAlarms(s.f).table[2];
    AlarmSetupDialog* setup = s.open(0, 2);
    setAlarmControls(*setup, 9, 9, 2029, 9, 9);
    chooseEntry(setup, 4);
    control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(QStringLiteral("changed"));
    QTest::mouseClick(button(*setup, "bn_cancel"), Qt::LeftButton);
    QCOMPARE(alarmAt(s.p->alarms, 2), before);
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    QCOMPARE(readAlarms(s.f).table[2], before);
}

void TestSetAlarm::deleteAlarm() {
    Started s(berlinAlarms(3), 2027, 1, 20, 9, 30, 40);
    AlarmSetupDialog* setup = s.open(0, 2);
    QTest::mouseClick(button(*setup, "alarmdelete"), Qt::LeftButton);
    QVERIFY(s.p->windows.alarms.alarmSetup == nullptr);
    QCOMPARE(s.p->alarms.alarmCount, 2);
    QCOMPARE(listRow(*s.list, 1)->text(), "03 Mar 27  08:00 Berlin");
    QCOMPARE(listRow(*s.list, 2)->text(), QString());
    // Deleting must rebuild the pending copies as well as the table. Day 3 moves up, and the place
    // it leaves is reset to an empty PendingAlarm, so no stale copy of it can ring.
    QCOMPARE(s.p->alarms.pending[1].message, std::string("Day 3"));
    QCOMPARE(s.p->alarms.pending[2], PendingAlarm{});
    // A new alarm that was never stored just closes.
    AlarmSetupDialog* fresh = openSetupAt(*s.p, 9);
    QTest::mouseClick(button(*fresh, "alarmdelete"), Qt::LeftButton);
    QCOMPARE(s.p->alarms.alarmCount, 2);
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    QCOMPARE(readAlarms(s.f).alarmCount, 2);
}

void TestSetAlarm::additionsWaitForDone() {
    Started s({}, 2027, 1, 20, 9, 30, 40);
    s.list = openListFromRow(*s.p, 0);
    // The file as it stood at the start is compared after every addition, which shows that Set
    // Alarm changes only the table in memory.
    const std::string fileBefore = s.f.readDataFile(kAlarmFileName);
    for (int i = 1; i <= 12; ++i) {
        AlarmSetupDialog* setup = openSetupAt(*s.p, 10); // the last row is always empty
        setAlarmControls(*setup, i, 3, 2027, 8, 0);
        if (i == 10) {
            // Nothing is written before Done: a folder gone meanwhile goes unnoticed.
            s.p->files.dir = s.f.dir.filePath(QStringLiteral("gone"));
        }
        QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
        QCOMPARE(s.f.readDataFile(kAlarmFileName), fileBefore);
    }
    QVERIFY(s.f.platform.messages().empty());
    QCOMPARE(s.p->alarms.alarmCount, 12);
    QCOMPARE(s.p->alarms.table[12].gmtTime, makeDateTime(2027, 3, 12, 7, 0, 0));
    QCOMPARE(s.list->page(), 1);
    // The folder is put back before Done, the step that does write, so the twelve alarms land
    // where readAlarms() looks for them.
    s.p->files.dir = s.f.dir.path();
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(s.f);
    QCOMPARE(file.alarmCount, 12);
    QCOMPARE(file.table[1].gmtTime, makeDateTime(2027, 3, 1, 7, 0, 0));
    QCOMPARE(file.table[12].gmtTime, makeDateTime(2027, 3, 12, 7, 0, 0));
}

void TestSetAlarm::editingAPendingAlarmHoldsTheWatch() {
    // In order of time "Soon" comes first, followed by Day 2 to Day 8. Row 6 is therefore Day 6,
    // the last of the six pending alarms, and opening it holds the watch.
    std::vector<AlarmRecord> alarms = berlinAlarms(7, 2);
    alarms.push_back(alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 9, 40, 0), "Soon"));
    Started s(alarms, 2027, 1, 20, 9, 30, 40);
    AlarmSetupDialog* setup = s.open(0, 6);
    QCOMPARE(s.p->alarmHolds.isSet(), true);
    s.f.platform.setNow(2027, 1, 20, 9, 40, 0);
    s.f.tick();
    QVERIFY(s.p->windows.alarms.alarmWindow == nullptr); // held while the sixth is edited
    control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(QStringLiteral("Edited sixth"));
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    // Set Alarm ends the hold and forces the next run. One second later it is still 09:40, the
    // minute of the tick that was held back, and "Soon" must ring then without waiting for 09:41.
    QCOMPARE(s.p->tick.lastMinute, kForceMinute);
    s.f.platform.advanceSeconds(1);
    s.f.tick();
    QVERIFY(s.p->windows.alarms.alarmWindow != nullptr);
    QCOMPARE(alarmMessages(*s.p->windows.alarms.alarmWindow), "Soon");
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(s.f);
    QCOMPARE(file.alarmCount, 7);
    // "Soon" has rung and left the table, so the edited alarm moved from place 6 to place 5 and
    // seven of the eight alarms remain.
    QCOMPARE(file.table[5].message, std::string("Edited sixth"));
    QCOMPARE(file.table[1].message, std::string("Day 2"));
}

void TestSetAlarm::closingEndsOnlyTheSetupsOwnHold_data() {
    QTest::addColumn<bool>("deleteIt");
    QTest::newRow("cancelled: it rings once the other hold ends") << false;
    QTest::newRow("deleted while held: it never rings") << true;
}

// Another holder, such as a summer-time change waiting for the editing windows, outlasts the
// setup: the dialog's closing ends its own hold only.
void TestSetAlarm::closingEndsOnlyTheSetupsOwnHold() {
    QFETCH(bool, deleteIt);
    std::vector<AlarmRecord> alarms = berlinAlarms(2, 2);
    alarms.push_back(alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 9, 40, 0), "Soon"));
    Started s(alarms, 2027, 1, 20, 9, 30, 40);
    // The optional lets the test end this hold at a chosen moment with reset(), while the setup
    // dialog takes and gives up a hold of its own in between.
    std::optional<AlarmHold> other(std::in_place, s.p->alarmHolds);
    AlarmSetupDialog* setup = s.open(0, 1); // "Soon", one of the pending alarms
    s.f.platform.setNow(2027, 1, 20, 9, 40, 0);
    s.f.tick();
    QVERIFY(s.p->windows.alarms.alarmWindow == nullptr);
    QTest::mouseClick(button(*setup, deleteIt ? "alarmdelete" : "bn_cancel"), Qt::LeftButton);
    QVERIFY(s.p->windows.alarms.alarmSetup == nullptr);
    QCOMPARE(s.p->alarmHolds.isSet(), true);
    s.f.platform.setNow(2027, 1, 20, 9, 41, 1);
    s.f.tick();
    QVERIFY(s.p->windows.alarms.alarmWindow == nullptr);
    other.reset();
    // Each step moves the clock into a new minute, so a tick without an alarm window is due to the
    // hold, or to the deletion, and not to a minute already dealt with. "Soon" was due at 09:40
    // and rings here two minutes late.
    s.f.platform.setNow(2027, 1, 20, 9, 42, 2);
    s.f.tick();
    QCOMPARE(s.p->windows.alarms.alarmWindow != nullptr, !deleteIt);
    if (!deleteIt) {
        QCOMPARE(alarmMessages(*s.p->windows.alarms.alarmWindow), "Soon");
        // The window is closed first so that the next tick can show whether the same alarm would
        // open it a second time.
        QTest::mouseClick(button(*s.p->windows.alarms.alarmWindow, "endalarm"), Qt::LeftButton);
    }
    s.f.platform.setNow(2027, 1, 20, 9, 43, 3);
    s.f.tick();
    QVERIFY(s.p->windows.alarms.alarmWindow == nullptr); // not twice
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(s.f);
    // Both rows end with the same file: "Soon" is gone from the table whether it was deleted or
    // has rung.
    QCOMPARE(file.alarmCount, 2);
    QCOMPARE(file.table[1].message, std::string("Day 2"));
    QCOMPARE(file.table[2].message, std::string("Day 3"));
}

void TestSetAlarm::editingALaterAlarmWhileOneFires() {
    std::vector<AlarmRecord> alarms = berlinAlarms(7, 2);
    alarms.push_back(alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 9, 40, 0), "Soon"));
    Started s(alarms, 2027, 1, 20, 9, 30, 40);
    // Only the first six alarms have pending copies. Editing the eighth cannot disturb them, so no
    // hold is taken and "Soon" rings on time with the dialog open.
    AlarmSetupDialog* setup = s.open(0, 8); // Day 8, not a pending one
    QCOMPARE(s.p->alarmHolds.isSet(), false);
    QCOMPARE(s.p->alarms.editedAlarm.value_or(0), 8);
    s.f.platform.setNow(2027, 1, 20, 9, 40, 0);
    s.f.tick();
    QVERIFY(s.p->windows.alarms.alarmWindow != nullptr);
    QCOMPARE(s.p->alarms.alarmCount, 7);
    // editedAlarm holds a table position, so it must follow when an earlier alarm leaves. With the
    // old value 8 Set Alarm would no longer point at Day 8, which now stands at 7; the checks on
    // places 6 and 7 in the file confirm that the right one was changed.
    QCOMPARE(s.p->alarms.editedAlarm.value_or(0), 7); // the same alarm, one place up
    QCOMPARE(listRow(*s.list, 0)->text(), "02 Mar 27  08:00 Berlin");
    control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(QStringLiteral("Edited eighth"));
    QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(s.f);
    QCOMPARE(file.alarmCount, 7);
    QCOMPARE(file.table[7].message, std::string("Edited eighth"));
    QCOMPARE(file.table[7].alarmTime, makeDateTime(2027, 3, 8, 8, 0, 0));
    QCOMPARE(file.table[6].message, std::string("Day 7"));
}

void TestSetAlarm::editedAlarmFiresWithOthers_data() {
    QTest::addColumn<int>("due");        // alarms due in one minute, the edited seventh among them
    QTest::addColumn<QString>("action"); // "move": Set Alarm at a later time; "keep": Set Alarm
                                         // as shown; "delete": Delete Alarm
    for (const int due : {7, 8}) {
        for (const char* action : {"move", "keep", "delete"}) {
            QTest::addRow("%d due, %s", due, action) << due << QString::fromLatin1(action);
        }
    }
}

void TestSetAlarm::editedAlarmFiresWithOthers() {
    QFETCH(int, due);
    QFETCH(QString, action);
    std::vector<AlarmRecord> alarms = berlinAlarms(2);
    for (int i = 1; i <= due; ++i) {
        // Due times run from 09:31 upwards one minute apart, to 09:37 or 09:38. The single tick at
        // 09:45 finds all of them past, while the two March alarms remain.
        alarms.push_back(alarmAtLocation(kBerlin, makeDateTime(2027, 1, 20, 9, 30 + i, 0),
                                         "Due " + std::to_string(i)));
    }
    Started s(alarms, 2027, 1, 20, 9, 30, 40);
    s.list = openListFromRow(*s.p, 0);
    // The list is scrolled to its start so that row 7 is the seventh alarm of the table, as the
    // check on "Due 7" confirms.
    control<QScrollBar>(*s.list, "alarmscroll")->setValue(0);
    AlarmSetupDialog* setup = openSetupAt(*s.p, 7); // not one of the pending six: the watch goes on
    QCOMPARE(control<QPlainTextEdit>(*setup, "alarmmessage")->toPlainText(), "Due 7");
    QCOMPARE(s.p->alarmHolds.isSet(), false);
    s.f.platform.setNow(2027, 1, 20, 9, 45, 0);
    s.f.tick();
    QVERIFY(s.p->windows.alarms.alarmWindow != nullptr);
    QCOMPARE(s.p->alarms.alarmCount, 2);
    QCOMPARE(listRow(*s.list, 0)->text(), "01 Mar 27  08:00 Berlin");
    // The edited alarm has rung and left the table; the dialog goes on with it as a new one.
    QVERIFY(!s.p->alarms.editedAlarm);
    QVERIFY(s.p->windows.alarms.alarmSetup == setup);

    std::vector<AlarmRecord> expected = berlinAlarms(2);
    if (action == "delete") {
        QTest::mouseClick(button(*setup, "alarmdelete"), Qt::LeftButton);
    } else if (action == "keep") {
        // Kept as shown, the alarm still stands at 09:37, and with the clock at 09:45 it is
        // refused like any new alarm in the past. It has already left the table, so Cancel leaves
        // only the two March alarms.
        s.f.platform.expectMessage(QStringLiteral("Alarm Date and Time has passed !"),
                                   MessageAnswer::Ok);
        QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
        QVERIFY(s.f.platform.allExpectedShown());
        QVERIFY(setup->isVisible());
        QTest::mouseClick(button(*setup, "bn_cancel"), Qt::LeftButton);
    } else {
        setAlarmControls(*setup, 20, 3, 2027, 8, 0);
        control<QPlainTextEdit>(*setup, "alarmmessage")->setPlainText(QStringLiteral("Moved"));
        QTest::mouseClick(button(*setup, "alarmyes"), Qt::LeftButton);
        // Stored whole, with the location it had, as Set Alarm stores a new alarm there.
        expected.push_back(alarmAtLocation(kBerlin, makeDateTime(2027, 3, 20, 8, 0, 0), "Moved"));
    }
    QVERIFY(s.p->windows.alarms.alarmSetup == nullptr);
    QCOMPARE(s.p->alarms.alarmCount, static_cast<int>(expected.size()));
    QTest::mouseClick(button(*s.list, "bn_done"), Qt::LeftButton);
    const AlarmState file = readAlarms(s.f);
    QCOMPARE(file.alarmCount, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(file.table[i + 1], expected[i]);
    }
}

void TestSetAlarm::userProgramButton() {
    Started s({}, 2027, 1, 20, 9, 30, 40);
    // Program and caption are set before the dialog opens, because the button takes its text and
    // enabled state from them; without a program it reads "no user program" and is disabled.
    s.p->setup.userProgram = "gcal --week";
    s.p->userProgramState.userProgramCaption = "GCAL";
    AlarmSetupDialog* setup = s.open(0, 1);
    QVERIFY(button(*setup, "bn_cal")->isEnabled());
    QCOMPARE(button(*setup, "bn_cal")->text(), "GCAL");
    QTest::mouseClick(button(*setup, "bn_cal"), Qt::LeftButton);
    QCOMPARE(s.f.platform.commands(), (std::vector<QStringList>{{"gcal", "--week"}}));
    // A program that cannot be started is named, with the reason; the dialog stays.
    s.f.platform.setCommandResult({false, QStringLiteral("No such file or directory")});
    // The registered text is only the command line, whereas the message shown also carries the
    // reason, which is checked separately below.
    s.f.platform.expectMessage(QStringLiteral("gcal --week"), MessageAnswer::Ok);
    QTest::mouseClick(button(*setup, "bn_cal"), Qt::LeftButton);
    QVERIFY(s.f.platform.allExpectedShown());
    QVERIFY(s.f.platform.messages().back().text.contains("No such file or directory"));
    QVERIFY(setup->isVisible());
}

void TestSetAlarm::userProgramGetsTheQuotedWords() {
    Started s({}, 2027, 1, 20, 9, 30, 40);
    // The line covers the ways of quoting: single quotes, double quotes with escaped quotes
    // inside, and a backslash before a space, each giving one word. $HOME is passed on as written,
    // since no shell expands it.
    s.p->setup.userProgram = R"(gcal 'my notes.cal' "say \"hi\"" a\ b $HOME)";
    s.p->userProgramState.userProgramCaption = "GCAL";
    AlarmSetupDialog* setup = s.open(0, 1);
    QTest::mouseClick(button(*setup, "bn_cal"), Qt::LeftButton);
    const std::vector<QStringList> expected{{"gcal", "my notes.cal", "say \"hi\"", "a b", "$HOME"}};
    QCOMPARE(s.f.platform.commands(), expected);
    // A line whose quote is never closed starts nothing and says why.
    s.p->setup.userProgram = "gcal 'my notes.cal";
    s.f.platform.expectMessage(QStringLiteral("gcal 'my notes.cal"), MessageAnswer::Ok);
    QTest::mouseClick(button(*setup, "bn_cal"), Qt::LeftButton);
    QVERIFY(s.f.platform.allExpectedShown());
    QCOMPARE(s.f.platform.commands().size(), std::size_t{1});
}

QTEST_MAIN(TestSetAlarm)
#include "test_alarm_setup.moc"
