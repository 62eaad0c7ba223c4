// The time and date format dialog, driven as a user would: each choice shows at once on the
// rows, the header and the clocks, is marked as a change and is kept with the setup.

#include "app/setup_saving.h"
#include "clocks/clock_visibility.h"
#include "mainwin/format_dialog.h"
#include "mainwin/main_texts.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/setup_changes.h"
#include "support/find_control.h"
#include "support/program_fixture.h"
#include "support/setup_fields.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>

using namespace orvant;
using namespace orvant::test;

namespace {

// Thursday 7 January 2027, 09:05:32 in Berlin (local, GMT+1): New York 03:05, Kolkata 13:35,
// Tokyo (clock 2) 17:05.
void atSevenJanuary(ProgramFixture& f, int hour = 9, int minute = 5) {
    // The date and the second are fixed, so a text with seconds ends in :32, and a test varies
    // only Berlin's hour and minute.
    f.platform.setNow(2027, 1, 7, hour, minute, 32);
}

// Goes through the menu action rather than building a dialog, so what comes back is the one the
// program itself holds. A second call while it is open gives the same pointer.
FormatDialog* openDialog(Program& p) {
    control<QAction>(p.windows.main, "setdisplay24")->trigger();
    return p.windows.formatDialog.data();
}

// QAbstractButton::click needs no visible button, so options on a tab that is not in front can be
// chosen too. It does nothing on a disabled button, and on a check box it toggles, so one click
// means "on" only if the box was off.
void click(QAbstractButton* control) {
    control->click();
}

// The dialog's controls by their names.
QRadioButton* option(const QWidget* dialog, const char* name) {
    return control<QRadioButton>(dialog, QString::fromLatin1(name));
}

QCheckBox* box(const QWidget* dialog, const char* name) {
    return control<QCheckBox>(dialog, QString::fromLatin1(name));
}

} // namespace

// Each test function builds and starts its own ProgramFixture, so no setting chosen in one reaches
// the next and the order does not matter. The functions ending in _data supply the rows for the
// function of the same name without the ending, which then runs once per row.
class FormatDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensShowingTheSettings();
    void eachChoiceShowsAtOnce_data();
    void eachChoiceShowsAtOnce();
    void twelveHoursAroundNoonAndMidnight_data();
    void twelveHoursAroundNoonAndMidnight();
    void boldReachesTheClocksKeepingTheirSize();
    void doneClosesAndForcesTheTick();
    void choicesAreKeptWithTheSetup();
    void formatPastItsChoicesStillShowsTimes();
};

void FormatDialogTest::opensShowingTheSettings() {
    ProgramFixture f;
    // The configuration is written before start, since the marks checked below come from these
    // stored values. Bold clocks and the seconds above the rows are left out on purpose: they show
    // the unset side, opt_fs0 checked and chk_sec1 unchecked.
    writeWorldConfig(f, 0, [](SlotTable&, Setup& s) {
        s.hourMode = HourClock::Twelve;
        s.mainTimeFormat = 3;
        s.mainDateFormat = 1;
        s.mainBold = 1;
        s.clockTimeFormat = 2;
        s.clockDateFormat = 2;
        s.localClockSeconds = 1;
    });
    atSevenJanuary(f);
    QVERIFY(f.start());
    // QVERIFY leaves the test when start fails, so the program is dereferenced only after it has
    // started. The reference points into the fixture and ends with it.
    Program& p = *f.program;
    QVERIFY(control<QAction>(p.windows.main, "setdisplay24")->isEnabled());
    FormatDialog* dialog = openDialog(p);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->objectName(), "td_format");
    QCOMPARE(dialog->windowTitle(), "Time and Date Format");
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QTabWidget* tabs = control<QTabWidget>(dialog, "SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), "Main Clocks");
    QCOMPARE(tabs->tabText(1), "Separate Clocks");
    QCOMPARE(tabs->tabText(2), "General");
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(control<QPushButton>(dialog, "ok_bn")->text(), "Done");
    // Each mark answers to one stored value: time format 3 is opt_t3, date format 1 is opt_d and
    // clock date format 2 is opt_ds_no. The main and the separate clocks have different values
    // here, so marks taken from the wrong group would show.
    QVERIFY(option(dialog, "opt_12")->isChecked());
    QVERIFY(option(dialog, "opt_t3")->isChecked());
    QVERIFY(option(dialog, "opt_d")->isChecked());
    QVERIFY(option(dialog, "opt_fm1")->isChecked());
    QVERIFY(option(dialog, "opt_ts2")->isChecked());
    QVERIFY(option(dialog, "opt_ds_no")->isChecked());
    QVERIFY(option(dialog, "opt_fs0")->isChecked());
    QVERIFY(box(dialog, "chk_sec_loc")->isChecked());
    QVERIFY(!box(dialog, "chk_sec1")->isChecked());
    QVERIFY(!setupDiffersFromSaved(p)); // opening changes nothing
    QCOMPARE(openDialog(p), dialog);    // one at a time
}

// Each row gives one button, the one setup field it may change with its new value, and the four
// texts expected afterwards. All rows start from the same setup: 24 hours, a padded hour and day,
// no seconds. Row 2 and clock 2 are different cities, Kolkata and Tokyo.
void FormatDialogTest::eachChoiceShowsAtOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("berlin");  // row 0
    QTest::addColumn<QString>("kolkata"); // row 2
    QTest::addColumn<QString>("header");  // the local time above the rows
    QTest::addColumn<QString>("tokyo");   // clock 2
    const QString row0 = "07 Jan  09:05", row2 = "07 Jan  13:35";
    const QString header = "Thu  07 Jan 27   09:05", clock = "07 Jan  17:05";
    // Only a one-digit hour shows the missing zero: Berlin goes from 09:05 to 9:05, while
    // Kolkata's 13:35 stays as it was.
    QTest::newRow("9:15") << "opt_t1"
                          << "mainTimeFormat" << 1 << "07 Jan  9:05"
                          << "07 Jan  13:35"
                          << "Thu  07 Jan 27   9:05" << clock;
    // The seconds appear on the rows only. The header has a setting of its own for them, tried
    // further down with chk_sec1.
    QTest::newRow("09:15:32") << "opt_t2"
                              << "mainTimeFormat" << 2 << "07 Jan  09:05:32"
                              << "07 Jan  13:35:32" << header << clock;
    QTest::newRow(" 9:15:32") << "opt_t3"
                              << "mainTimeFormat" << 3 << "07 Jan  9:05:32"
                              << "07 Jan  13:35:32"
                              << "Thu  07 Jan 27   9:05" << clock;
    QTest::newRow(" 7 Jan") << "opt_d"
                            << "mainDateFormat" << 1 << "7 Jan  09:05"
                            << "7 Jan  13:35"
                            << "Thu  7 Jan 27   09:05" << clock;
    // Without a date the two spaces that parted it from the time remain. The header keeps its
    // date, with the day unpadded as for date format 1.
    QTest::newRow("No Date") << "opt_d_no"
                             << "mainDateFormat" << 2 << "  09:05"
                             << "  13:35"
                             << "Thu  7 Jan 27   09:05" << clock;
    // The hour mode is the one choice here that changes the rows, the header and the separate
    // clock together. The padding stays, so 13:35 becomes 01:35 p and 17:05 becomes 05:05 p.
    QTest::newRow("12 hours") << "opt_12"
                              << "hourMode" << 0 << "07 Jan  09:05 a"
                              << "07 Jan  01:35 p"
                              << "Thu  07 Jan 27   09:05 a"
                              << "07 Jan  05:05 p";
    QTest::newRow("seconds above the rows")
        << "chk_sec1"
        << "mainLocalSeconds" << 1 << row0 << row2 << "Thu  07 Jan 27   09:05:32" << clock;
    // Tokyo's 17 has no leading zero to lose, so its text is the same as before; what this row
    // proves is the field that changed.
    QTest::newRow("clocks 9:15") << "opt_ts1"
                                 << "clockTimeFormat" << 1 << row0 << row2 << header
                                 << "07 Jan  17:05";
    QTest::newRow("clocks 09:15:32")
        << "opt_ts2"
        << "clockTimeFormat" << 2 << row0 << row2 << header << "07 Jan  17:05:32";
    QTest::newRow("clocks 7 Jan") << "opt_ds"
                                  << "clockDateFormat" << 1 << row0 << row2 << header
                                  << "7 Jan  17:05";
    QTest::newRow("clocks No Date")
        << "opt_ds_no"
        << "clockDateFormat" << 2 << row0 << row2 << header << "  17:05";
    // Bold changes no text. It is seen in the font checks of the test function, which expect bold
    // rows for mainBold and for no other field.
    QTest::newRow("bold rows") << "opt_fm1"
                               << "mainBold" << 1 << row0 << row2 << header << clock;
    QTest::newRow("bold clocks") << "opt_fs1"
                                 << "clockBold" << 1 << row0 << row2 << header << clock;
    // Clock 2 is not the local clock, so Tokyo must stay without seconds.
    QTest::newRow("seconds on the local clock")
        << "chk_sec_loc"
        << "localClockSeconds" << 1 << row0 << row2 << header << clock;
}

void FormatDialogTest::eachChoiceShowsAtOnce() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, berlin);
    QFETCH(QString, kolkata);
    QFETCH(QString, header);
    QFETCH(QString, tokyo);
    ProgramFixture f;
    writeWorldConfig(f);
    atSevenJanuary(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    // Kolkata is GMT+5:30: 13:35 while Berlin shows 09:05.
    QCOMPARE(p.windows.main->rowTimes[2]->text(), "07 Jan  13:35");
    // A copy taken before the dialog opens, so a field altered by the opening itself would show up
    // in the comparison as well.
    const Setup before = p.setup;
    FormatDialog* dialog = openDialog(p);
    click(control<QAbstractButton>(dialog, button));
    // The setting, and nothing else, changed, and counts as a change to save.
    Setup expected = before;
    QVERIFY(setSetupField(expected, field, value));
    QVERIFY(p.setup == expected);
    QVERIFY(setupDiffersFromSaved(p));
    // Shown at once, without Done.
    QVERIFY(dialog->isVisible());
    QCOMPARE(p.windows.main->rowTimes[0]->text(), berlin);
    QCOMPARE(p.windows.main->rowTimes[2]->text(), kolkata);
    QCOMPARE(p.windows.main->localTimeHeader->text(), header);
    // Worked out from the program's patterns instead of read from a window, so no clock window has
    // to be open. It matches only if the click has already brought the patterns up to date.
    QCOMPARE(QString::fromStdString(
                 separateClockTimeText(p.patterns, p.world.slotTable, 2, p.systemTime())),
             tokyo);
    // The comparison works both ways: the row for mainBold must give a bold font, and every other
    // row, clockBold included, must leave it plain.
    QCOMPARE(p.windows.main->rowNames[0]->font().bold(), field == "mainBold");
    QCOMPARE(p.windows.main->rowTimes[11]->font().bold(), field == "mainBold");
    // The clock windows follow at the next tick, which does the second's and minute's work.
    QCOMPARE(p.tick.lastSecond, kForceSecond);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
}

// The hours are Berlin's. Hour 0 shows as 12 with a, hour 12 as 12 with p, and from 13 on twelve
// is taken off, so 13:05 reads 1:05 p. The minutes either side of noon and midnight catch a switch
// of letter that comes too early or too late.
void FormatDialogTest::twelveHoursAroundNoonAndMidnight_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("row");
    QTest::newRow("midnight") << 0 << 0 << "12:00 a";
    QTest::newRow("half past midnight") << 0 << 30 << "12:30 a";
    QTest::newRow("one in the morning") << 1 << 5 << "1:05 a";
    QTest::newRow("a minute to noon") << 11 << 59 << "11:59 a";
    QTest::newRow("noon") << 12 << 0 << "12:00 p";
    QTest::newRow("one after noon") << 13 << 5 << "1:05 p";
    QTest::newRow("a minute to midnight") << 23 << 59 << "11:59 p";
}

void FormatDialogTest::twelveHoursAroundNoonAndMidnight() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, row);
    ProgramFixture f;
    writeWorldConfig(f);
    atSevenJanuary(f, hour, minute);
    QVERIFY(f.start());
    Program& p = *f.program;
    FormatDialog* dialog = openDialog(p);
    control<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(2);
    click(option(dialog, "opt_12"));
    click(option(dialog, "opt_t1"));
    QCOMPARE(p.windows.main->rowTimes[0]->text(), "07 Jan  " + row);
    // The taskbar row (New York, six hours behind) in the caption of the minimised window.
    p.windows.main->setWindowState(Qt::WindowMinimized);
    // Berlin's hours 6 to 17 are New York's 0 to 11, hence a. At Berlin's midnight New York is at
    // 18:00 the day before, hence p, and at Berlin's noon it is at 06:00, so the caption says a
    // while row 0 says p.
    QVERIFY(p.windows.main->windowTitle().endsWith(
        QLatin1String(hour >= 6 && hour < 18 ? " a" : " p")));
    click(option(dialog, "opt_24"));
    QCOMPARE(p.setup.hourMode, HourClock::TwentyFour);
    QVERIFY(!p.windows.main->rowTimes[0]->text().endsWith(QLatin1String(" a")));
    QVERIFY(!p.windows.main->rowTimes[0]->text().endsWith(QLatin1String(" p")));
}

// No tick runs between a click and its checks, so the font must reach an open clock window at
// once, unlike the clock's time, which waits for the next tick.
void FormatDialogTest::boldReachesTheClocksKeepingTheirSize() {
    ProgramFixture f;
    writeWorldConfig(f);
    atSevenJanuary(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    showClock(p, 2);
    QWidget* clock = p.windows.clocks[2];
    QVERIFY(clock != nullptr);
    const auto label = [&](const char* name) {
        return clock->findChild<QLabel*>(QLatin1String(name));
    };
    // Size and font are measured before the dialog opens, as the mark that both passes of the loop
    // must come back to.
    const qreal points = label("time1")->font().pointSizeF();
    const QSize size = clock->size();
    FormatDialog* dialog = openDialog(p);
    // Bold comes first because the clocks start plain; the second pass then shows that the change
    // can be undone.
    for (bool bold : {true, false}) {
        click(bold ? option(dialog, "opt_fs1") : option(dialog, "opt_fs0"));
        QCOMPARE(p.setup.clockBold, bold);
        QCOMPARE(label("c_label")->font().bold(), bold);
        QCOMPARE(label("time1")->font().bold(), bold);
        QCOMPARE(label("time1")->font().pointSizeF(), points);
        QCOMPARE(clock->size(), size);
        QVERIFY(!p.windows.main->rowTimes[0]->font().bold()); // the rows keep their own
    }
}

void FormatDialogTest::doneClosesAndForcesTheTick() {
    ProgramFixture f;
    writeWorldConfig(f);
    atSevenJanuary(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    // One tick runs before the dialog opens, so Done is tried on a running program and not on one
    // that has only just started.
    f.tick();
    // A QPointer turns null when its object is deleted, which is how the deletion is seen below; a
    // plain pointer would be left dangling.
    QPointer<FormatDialog> dialog = openDialog(p);
    QTest::mouseClick(control<QPushButton>(dialog, "ok_bn"), Qt::LeftButton);
    // A deferred deletion waits for the event loop, and none runs here, so the posted deletions
    // are carried out by hand. Without this the dialog would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    // Done forces the day's work as well as the minute's. No choice was made, so closing must
    // leave nothing to save.
    QCOMPARE(p.tick.lastDay, kForceDay);
    QVERIFY(!setupDiffersFromSaved(p));
    QVERIFY(openDialog(p) != nullptr); // opens again
}

void FormatDialogTest::choicesAreKeptWithTheSetup() {
    ProgramFixture f;
    writeWorldConfig(f);
    atSevenJanuary(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    FormatDialog* dialog = openDialog(p);
    // The list names its element type because radio buttons and check boxes give no common type to
    // deduce. Each button belongs to a different setting, so no click undoes an earlier one, and
    // all nine settings leave their starting value. Inside the loop the name control means the
    // button, not the lookup function.
    for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{
             option(dialog, "opt_12"), option(dialog, "opt_t1"), option(dialog, "opt_d_no"),
             option(dialog, "opt_fm1"), option(dialog, "opt_ts3"), option(dialog, "opt_ds"),
             option(dialog, "opt_fs1"), box(dialog, "chk_sec1"), box(dialog, "chk_sec_loc")}) {
        click(control);
    }
    QVERIFY(setupDiffersFromSaved(p)); // quitting asks to save them
    QVERIFY(saveSetupAndLayout(p, SaveOrder::ConfigurationFirst));

    // Read back from the file into a fresh table and setup, so the values below are the stored
    // ones and not those still in memory.
    SlotTable table;
    Setup stored;
    readConfigBytes(f.readDataFile(kConfigFileName), table, stored);
    QCOMPARE(stored.hourMode, HourClock::Twelve);
    QCOMPARE(stored.mainTimeFormat, 1);
    QCOMPARE(stored.mainDateFormat, 2);
    QCOMPARE(stored.mainBold, 1);
    QCOMPARE(stored.clockTimeFormat, 3);
    QCOMPARE(stored.clockDateFormat, 1);
    QCOMPARE(stored.clockBold, 1);
    QCOMPARE(stored.mainLocalSeconds, 1);
    QCOMPARE(stored.localClockSeconds, 1);

    // A second program gets nothing from the first but the saved file. It does not go through
    // writeWorldConfig, so the computer's zone is set here, before start.
    ProgramFixture again;
    again.writeDataFile(kConfigFileName, f.readDataFile(kConfigFileName));
    again.platform.followZone("Europe/Berlin");
    atSevenJanuary(again);
    QVERIFY(again.start());
    Program& q = *again.program;
    QCOMPARE(q.windows.main->rowTimes[0]->text(), "  9:05 a");
    // Four choices meet in this text: the day unpadded from No Date, the hour unpadded from time
    // format 1, the seconds from chk_sec1 and the letter from the 12 hours.
    QCOMPARE(q.windows.main->localTimeHeader->text(), "Thu  7 Jan 27   9:05:32 a");
    QVERIFY(q.windows.main->rowNames[0]->font().bold());
    FormatDialog* shown = openDialog(q);
    QVERIFY(option(shown, "opt_12")->isChecked() && option(shown, "opt_t1")->isChecked() &&
            option(shown, "opt_d_no")->isChecked() && option(shown, "opt_fm1")->isChecked() &&
            option(shown, "opt_ts3")->isChecked() && option(shown, "opt_ds")->isChecked() &&
            option(shown, "opt_fs1")->isChecked() && box(shown, "chk_sec1")->isChecked() &&
            box(shown, "chk_sec_loc")->isChecked());
}

// A stored format beyond the known values shows as the highest one does: 99 gives the rows the
// time of format 3, 9:05:32, and the missing date of format 2. The dialog marks opt_t3 to match.
// The header has no seconds, since they depend on their own setting.
void FormatDialogTest::formatPastItsChoicesStillShowsTimes() {
    ProgramFixture f;
    writeWorldConfig(f, 0, [](SlotTable&, Setup& s) {
        s.mainTimeFormat = 99;
        s.mainDateFormat = 99;
    });
    atSevenJanuary(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    QCOMPARE(p.windows.main->rowTimes[0]->text(), "  9:05:32");
    QCOMPARE(p.windows.main->localTimeHeader->text(), "Thu  7 Jan 27   9:05");
    QVERIFY(option(openDialog(p), "opt_t3")->isChecked());
}

// QTEST_MAIN creates the application object before the tests run; widgets cannot be built without
// it.
QTEST_MAIN(FormatDialogTest)
#include "test_format_dialog.moc"
