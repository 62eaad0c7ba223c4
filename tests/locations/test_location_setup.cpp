// The location setup dialog opened by a double-click on a row's name: what it shows for each
// rule and what a city's times follow, OK and Cancel from an ordinary row and from the local
// row, a row given a city that follows its zone, the editor behind its button, and the tick
// going on meanwhile.

#include "location_fixture.h"
#include "locations/city_list_editor.h"
#include "locations/city_zones_file.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/main_window.h"
#include "storage/setup_changes.h"
#include "support/zone_reference.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using namespace orvant;
using namespace orvant::test;

namespace {

// The text localRow() announces to the platform before it double-clicks row 0. It is spelled out
// in full, with its \r\n breaks, because it is matched against what the program asks.
const QString kLocalQuestion = QStringLiteral("Changing current Local Time Base\r\n\r\n"
                                              "Some Alarm Time settings maybe set to the past");

// The tests pick these cities by position, so the order is part of the contract: 3 is New York, 5
// is Santiago, 6 the name with nothing before its comma. After the name come the standard and
// summer offsets in hours, the start, the end and the rule. "St. John's" stands before "Santiago",
// so the list is not in name order, which editorChangesReachTheList() relies on. No city here
// names a zone, so each one goes by its rule.
CityList worldCities() {
    return {
        {"Adelaide (SA), Australia", 9.5, 10.5, makeDate(2020, 10, 4), makeDate(2020, 4, 5), 3},
        {"Berlin, Germany", 1, 2, 1, 1, 1},
        {"Kathmandu", 5.75, 5.75, 0, 0, 0},
        {"New York", -5, 0, 0, 0, 2},
        {"St. John's", -3.5, -2.5, 2, 2, 2},
        {"Santiago, Chile", -4, -3, 4111, 4111, 4111},
        {", nameless", 0, 0, 0, 0, 0},
    };
}

// A started program on 1 July 2026, 12:00 Berlin time, with the world's cities in its list,
// or the given cities and the zones they follow.
struct Started {
    // Both files and the clock have to be in place before start(), so that the program comes up
    // with them. The result is kept in ok and not checked here, since a failing QVERIFY would only
    // return from the constructor and the test would run on.
    explicit Started(const CityList& cities = worldCities()) {
        writeWorldConfig(f);
        f.writeDataFile(kCityListFileName, cityListFileBytes(cities));
        f.writeDataFile(kCityZonesFileName, cityZonesFileBytes(cities));
        f.platform.setNow(2026, 7, 1, 12, 0, 0);
        ok = f.start();
    }
    MainWindow& form() { return *f.program->windows.main; }
    Program& program() { return *f.program; }
    // The double-click on a row's name, with the click that comes before it.
    LocationSetupDialog* doubleClickRow(int row) {
        // A closed dialog stays a child of the main window until its deferred deletion is
        // delivered, and findChild() below could hand back that old one in place of the new.
        // Pointers from an earlier call must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // earlier dialogs
        ClickLabel* name = form().rowNames[static_cast<std::size_t>(row)];
        // The plain click has an effect of its own: it makes the row the taskbar row, as
        // okGivesTheRowTheCity() checks before it goes on.
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::mouseDClick(name, Qt::LeftButton);
        // Null when no dialog was opened, which is what localRow() expects after its question is
        // answered with Cancel. The dialog belongs to the main window, so callers do not delete
        // it.
        return form().findChild<LocationSetupDialog*>();
    }
    ProgramFixture f;
    bool ok = false;
};

QString text(const QLabel* label) {
    return label->text();
}

// Looks the label up by its objectName, so renaming a label in the dialog breaks these tests even
// if the window looks the same.
QString text(const QWidget& window, const char* name) {
    return label(window, name)->text();
}

} // namespace

// Qt Test calls the private slots in the order they are declared and runs a slot once for each row
// its _data partner adds. Each run starts a program of its own, so no test depends on what another
// left behind. Most use Started; missingListAnsweredWithCancel() builds its fixture by hand
// because it needs the city list to be absent.
class Form4Test : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheFirstEntry();
    void selectionDisplay_data();
    void selectionDisplay();
    void okGivesTheRowTheCity();
    void cancelStillRecomputes();
    void nameThatShortensToNothing();
    void localRow_data();
    void localRow();
    void editorChangesReachTheList();
    void tickGoesOnWhileOpen();
    void missingListAnsweredWithCancel();
    void zoneNote_data();
    void zoneNote();
    void zoneWindowShown_data();
    void zoneWindowShown();
    void rowFollowsTheChosenZone_data();
    void rowFollowsTheChosenZone();
};

void Form4Test::opensWithTheFirstEntry() {
    Started s;
    QVERIFY(s.ok);
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->objectName(), "Form4");
    QCOMPARE(dialog->windowTitle(), "ORVANT Location Setup");
    // This flag and the main window's wait cursor go together for as long as the dialog is up.
    // Closing it by OK or by Cancel has to take them back, which the tests below check.
    QCOMPARE(s.program().editWindowOpen, true);
    QCOMPARE(s.form().cursor().shape(), Qt::WaitCursor);
    // The chooser offers the full names in the order of the file, even the one that begins with a
    // comma; shortening happens only when a city is handed to a row.
    QStringList listed;
    for (const CityRecord& city : worldCities()) {
        listed << QString::fromStdString(city.name);
    }
    QCOMPARE(chooserNames(*cityChooser(*dialog)), listed);
    QCOMPARE(cityChooser(*dialog)->currentIndex(), 0);
    QCOMPARE(cityChooser(*dialog)->currentText(), "Adelaide (SA), Australia");
    QCOMPARE(dialog->selectedEntry(), 0);
    // Adelaide's figures: 9:30 hours, summer from 4 October to 5 April at 10:30.
    QCOMPARE(text(*dialog, "timediff"), "9");
    QCOMPARE(text(*dialog, "minuten"), "30");
    QCOMPARE(text(*dialog, "startmon") + " " + text(*dialog, "startday"), "Oct 4");
    QCOMPARE(text(*dialog, "endmon") + " " + text(*dialog, "endday"), "Apr 5");
    QCOMPARE(text(*dialog, "summerhour"), "10");
    QCOMPARE(text(*dialog, "summerminute"), "30");
    // Both of Adelaide's offsets end in a half hour, so both minute figures and their captions
    // must show. With whole hours they are hidden, as selectionDisplay() checks.
    for (const QLabel* minutes : {label(*dialog, "minuten"), label(*dialog, "label7"),
                                  label(*dialog, "summerminute"), label(*dialog, "Label16")}) {
        QVERIFY2(minutes->isVisible(), qPrintable(minutes->objectName()));
    }
    // The two widgets are asked for different palette roles: a chooser paints its field with Base,
    // a label its background with Window.
    QCOMPARE(cityChooser(*dialog)->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(label(*dialog, "timediff")->palette().color(QPalette::Window), QColor(255, 255, 0));
    const std::pair<QLabel*, const char*> captions[] = {
        {label(*dialog, "Label3"), " Select Location : "},
        {label(*dialog, "Label5"), "Time Difference   to GMT"},
        {label(*dialog, "Label2"), "Hours"},
        {label(*dialog, "label7"), "Minutes"},
        {label(*dialog, "Label4"), "Summer Time starts"},
        {label(*dialog, "Label6"), "Summer Time ends"},
        {label(*dialog, "Label8"), "Summer Time Diff.   to GMT"},
        {label(*dialog, "Label14"), "Hours"},
        {label(*dialog, "Label16"), "Minutes"},
        {label(*dialog, "Label1"), "Set selected Location to Orvant Display"},
    };
    // Inside this loop the name label means the widget from the table and hides the helper
    // function label(), so text(label) takes the pointer overload.
    for (const auto& [label, caption] : captions) {
        QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
        QCOMPARE(text(label), QString::fromLatin1(caption));
    }
    QCOMPARE(button(*dialog, "openlistedit")->text(), "City/Country List Editor");
    QCOMPARE(button(*dialog, "ok")->text(), "OK");
    QCOMPARE(button(*dialog, "cancel")->text(), "Cancel");
    button(*dialog, "cancel")->click();
}

// Start and end are given as month and day joined by a blank, the way the test joins the two
// labels. The two flags follow the minutes: a figure of "0" is still set as text, but it and its
// caption are hidden.
void Form4Test::selectionDisplay_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("shown"); // timediff, minuten, start, end, summer hours, minutes
    QTest::addColumn<bool>("minutesShown");
    QTest::addColumn<bool>("summerMinutesShown");
    QTest::newRow("special dates of an earlier year")
        << 0 << QStringList{"9", "30", "Oct 4", "Apr 5", "10", "30"} << true << true;
    // The stored 1s are not dates. Rule 1 gives the last Sundays of March and October, which in
    // 2026 are the 29th and the 25th.
    QTest::newRow("European") << 1 << QStringList{"1", "0", "Mar 29", "Oct 25", "2", "0"} << false
                              << false;
    // With rule 0 the month and day labels are empty, so joining them leaves a single blank. The
    // summer hours are empty too, while 5.75 still splits into 5 hours and 45 minutes.
    QTest::newRow("no summer time")
        << 2 << QStringList{"5", "45", " ", " ", "", "0"} << true << false;
    // The summer figure comes from the standard offset plus one hour, -5 + 1 = -4, and not from
    // the 0 stored in the record.
    QTest::newRow("New York, stored summer offset 0")
        << 3 << QStringList{"-5", "0", "Mar 8", "Nov 1", "-4", "0"} << false << false;
    // The offset is cut towards zero and both parts keep the sign: -3.5 becomes -3 hours and -30
    // minutes, not -4 and 30.
    QTest::newRow("-3.5 hours") << 4 << QStringList{"-3", "-30", "Mar 8", "Nov 1", "-2", "-30"}
                                << true << true;
    // Summer time runs across the turn of the year, so within 2026 the start, 4 October, comes
    // after the end, 1 March.
    QTest::newRow("week code, southern")
        << 5 << QStringList{"-4", "0", "Oct 4", "Mar 1", "-3", "0"} << false << false;
}

void Form4Test::selectionDisplay() {
    QFETCH(int, entry);
    QFETCH(QStringList, shown);
    QFETCH(bool, minutesShown);
    QFETCH(bool, summerMinutesShown);
    Started s;
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    // Away from the entry first, so that picking it really redraws.
    pick(*cityChooser(*dialog), entry == 1 ? 2 : 1);
    pick(*cityChooser(*dialog), entry);
    QCOMPARE(dialog->selectedEntry(), entry);
    QCOMPARE(text(*dialog, "timediff"), shown[0]);
    QCOMPARE(text(*dialog, "minuten"), shown[1]);
    QCOMPARE(text(*dialog, "startmon") + " " + text(*dialog, "startday"), shown[2]);
    QCOMPARE(text(*dialog, "endmon") + " " + text(*dialog, "endday"), shown[3]);
    QCOMPARE(text(*dialog, "summerhour"), shown[4]);
    QCOMPARE(text(*dialog, "summerminute"), shown[5]);
    // Figure and caption are checked as a pair, since a caption left behind would read "Minutes"
    // with no number before it.
    QCOMPARE(label(*dialog, "minuten")->isVisible(), minutesShown);
    QCOMPARE(label(*dialog, "label7")->isVisible(), minutesShown);
    QCOMPARE(label(*dialog, "summerminute")->isVisible(), summerMinutesShown);
    QCOMPARE(label(*dialog, "Label16")->isVisible(), summerMinutesShown);
}

// OK copies the selected city into the row that was double-clicked, works out this year's
// summer-time days and redraws the row at once, without a tick from the test. It is done twice on
// the same program, so the second pass also shows that the dialog can be opened again after a
// change.
void Form4Test::okGivesTheRowTheCity() {
    Started s;
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    QCOMPARE(s.program().setup.taskbarSlot, 2); // the click before the double-click
    pick(*cityChooser(*dialog), 5);
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    const LocationSlot& slot = s.program().world.slotTable.slot[2];
    // The row gets the name only up to the comma: "Santiago, Chile" becomes "Santiago".
    QCOMPARE(slot.name, std::string("Santiago"));
    QCOMPARE(slot.standardOffset, -4.0);
    QCOMPARE(slot.summerOffset, -3.0);
    // The slot holds real dates for the year on the clock, worked out from the rule, while dstRule
    // keeps the code they came from.
    QCOMPARE(slot.dstStart, makeDate(2026, 10, 4));
    QCOMPARE(slot.dstEnd, makeDate(2026, 3, 1));
    QCOMPARE(slot.dstRule, 4111);
    QCOMPARE(slot.currentOffset, -4.0); // winter in Santiago
    QCOMPARE(text(s.form().rowNames[2]), "Santiago");
    QCOMPARE(s.form().localEntry(2)->text(), "Santiago");
    // 12:00 in Berlin in July is 10:00 GMT, and four hours less is 06:00.
    QCOMPARE(text(s.form().rowTimes[2]), "01 Jul  06:00");
    QVERIFY(setupDiffersFromSaved(s.program()));
    // The taskbar row is New York again, and the window is as before.
    QCOMPARE(s.program().setup.taskbarSlot, 1);
    QCOMPARE(s.program().editWindowOpen, false);
    QCOMPARE(s.program().tick.lastMinute, kForceMinute);
    QCOMPARE(s.form().cursor().shape(), Qt::ArrowCursor);

    // A special-dates city saved in an earlier year: its days are this year's at once.
    dialog = s.doubleClickRow(3);
    QVERIFY(dialog);
    QTest::mouseClick(button(*dialog, "ok"),
                      Qt::LeftButton); // the first entry, Adelaide
    const LocationSlot& adelaide = s.program().world.slotTable.slot[3];
    // The name is cut at the bracket here, before the comma is reached, and the blank in front of
    // the bracket stays. The trailing space in the expected value is therefore meant.
    QCOMPARE(adelaide.name, std::string("Adelaide "));
    QCOMPARE(adelaide.dstStart, makeDate(2026, 10, 4));
    QCOMPARE(adelaide.dstEnd, makeDate(2026, 4, 5));
    QCOMPARE(adelaide.summerOffset, 10.5);
    // 1 July lies outside 4 October to 5 April, so the standard offset counts: 10:00 GMT + 9:30 =
    // 19:30.
    QCOMPARE(text(s.form().rowTimes[3]), "01 Jul  19:30");
}

// Cancel drops the picked city but still redraws the rows. The clock is moved on five minutes
// while the dialog is open, so a row that was not recomputed would show 15:30 and not 15:35.
void Form4Test::cancelStillRecomputes() {
    Started s;
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    pick(*cityChooser(*dialog), 5);
    s.f.platform.setNow(2026, 7, 1, 12, 5, 0);
    QTest::mouseClick(button(*dialog, "cancel"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(s.program().world.slotTable.slot[2].name, std::string("Kolkata"));
    QCOMPARE(text(s.form().rowNames[2]), "Kolkata");
    QCOMPARE(text(s.form().rowTimes[2]), "01 Jul  15:35"); // redrawn at once
    QCOMPARE(s.program().setup.taskbarSlot, 1);
    QCOMPARE(s.program().editWindowOpen, false);
    QCOMPARE(s.program().tick.lastMinute, kForceMinute);
}

// ", nameless" has nothing before its comma, so the shortened name is empty. OK then refuses with
// a message, leaves the dialog open for another choice and does not touch the row.
void Form4Test::nameThatShortensToNothing() {
    Started s;
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    pick(*cityChooser(*dialog), 6);
    s.f.platform.expectMessage(QStringLiteral("No Location selected"), MessageAnswer::Ok);
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
    QVERIFY(s.f.platform.allExpectedShown());
    QVERIFY(s.f.platform.messages().back().icon == MessageIcon::Exclamation);
    QVERIFY(dialog->isVisible());
    QCOMPARE(s.program().world.slotTable.slot[2].name, std::string("Kolkata"));
    button(*dialog, "cancel")->click();
}

// There is no fourth case: once the question is cancelled no dialog exists, and dialogOk has no
// meaning.
void Form4Test::localRow_data() {
    QTest::addColumn<bool>("askOk");
    QTest::addColumn<bool>("dialogOk");
    QTest::newRow("question OK, dialog OK") << true << true;
    QTest::newRow("question OK, dialog Cancel") << true << false;
    QTest::newRow("question Cancel") << false << false;
}

// Row 0 is the local row, and changing it moves the program's own time base, so a question comes
// before the dialog.
void Form4Test::localRow() {
    QFETCH(bool, askOk);
    QFETCH(bool, dialogOk);
    Started s;
    Program& p = s.program();
    p.alarms.alarmCount = 2; // the local change itself must not ask a second time
    // Sets the state that setupDiffersFromSaved() compares with at the end. Whatever the test
    // arranges for itself has to be done before this call, or it could be taken for a change made
    // by the dialog.
    rememberSavedSetup(p);
    s.f.platform.expectMessage(kLocalQuestion, askOk ? MessageAnswer::Ok : MessageAnswer::Cancel);
    LocationSetupDialog* dialog = s.doubleClickRow(0);
    QVERIFY(s.f.platform.allExpectedShown());
    const MessageRequest& asked = s.f.platform.messages().back();
    QCOMPARE(asked.title, "ORVANT Change Local");
    QCOMPARE(asked.defaultButton, 1);
    QVERIFY(asked.icon == MessageIcon::Exclamation);
    if (!askOk) {
        // A refused question must leave nothing half done: no dialog, no edit flag, the old city
        // in the row and New York as the taskbar row.
        QVERIFY(!dialog);
        QCOMPARE(p.setup.taskbarSlot, 1);
        QCOMPARE(p.world.slotTable.slot[0].name, std::string("Berlin"));
        QCOMPARE(p.editWindowOpen, false);
        return;
    }
    QVERIFY(dialog);
    pick(*cityChooser(*dialog), 3);
    QTest::mouseClick(dialogOk ? button(*dialog, "ok") : button(*dialog, "cancel"), Qt::LeftButton);
    // The one message is the question asked before the dialog. A second one here would mean that
    // the change of the local city had asked again.
    QCOMPARE(s.f.platform.messages().size(), std::size_t{1});
    QCOMPARE(p.world.slotTable.localSlot, 0);
    QCOMPARE(p.setup.taskbarSlot, 1);
    if (dialogOk) {
        QCOMPARE(p.world.slotTable.slot[0].name, std::string("New York"));
        QCOMPARE(text(s.form().rowNames[0]), "* New York");
        // New York has summer time on 1 July, so the local offset is -5 + 1 = -4 and localDstNow
        // is set.
        QCOMPARE(p.world.slotTable.localOffset, -4.0);
        QCOMPARE(p.setup.localDstNow, 1);
        // The moment itself stays 10:00 GMT. Row 0 goes to New York's 06:00, while London, at one
        // hour ahead in summer, still shows 11:00.
        QCOMPARE(text(s.form().rowTimes[0]), "01 Jul  06:00");
        QCOMPARE(text(s.form().rowTimes[3]), "01 Jul  11:00"); // London
        QCOMPARE(p.world.localZoneName, std::string("New York"));
    } else {
        QCOMPARE(p.world.slotTable.slot[0].name, std::string("Berlin"));
        QCOMPARE(text(s.form().rowNames[0]), "* Berlin");
        QCOMPARE(text(s.form().rowTimes[0]), "01 Jul  12:00"); // no location's time moved
    }
    QCOMPARE(setupDiffersFromSaved(p), dialogOk); // a cancelled dialog changed nothing
}

void Form4Test::editorChangesReachTheList() {
    Started s;
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    // Without a change in the editor, the list is not read again.
    QTest::mouseClick(button(*dialog, "openlistedit"), Qt::LeftButton);
    CityListEditor* editor = dialog->findChild<CityListEditor*>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(dialog->cursor().shape(), Qt::WaitCursor);
    // Opening the editor already clears the selection, since positions in the list may no longer
    // fit once it has been edited.
    QCOMPARE(dialog->selectedEntry(), -1);
    // Puts a one-city file on the disk while the editor is open. If the dialog read the list again
    // after an editor closed without a change, the chooser would hold one name and not seven.
    s.f.writeDataFile(kCityListFileName, cityFile({"\"Behind its back\",0,0,0,0,0"}));
    QTest::mouseClick(button(*editor, "cancel"), Qt::LeftButton);
    QCOMPARE(chooserNames(*cityChooser(*dialog)).size(), 7);
    QCOMPARE(cityChooser(*dialog)->currentIndex(), -1);
    QCOMPARE(dialog->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(s.program().editWindowOpen, true);
    // Removes the first editor, so that findChild() below cannot return it in place of the second.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An entry added there is offered here; OK does nothing until an entry is picked again.
    s.f.writeDataFile(kCityListFileName, cityListFileBytes(worldCities()));
    QTest::mouseClick(button(*dialog, "openlistedit"), Qt::LeftButton);
    editor = dialog->findChild<CityListEditor*>();
    QVERIFY(editor);
    typeInto(*cityChooser(*editor), QStringLiteral("Reykjavik"));
    // Adding a city asks for confirmation, so the answer has to be ready before the button is
    // clicked.
    s.f.platform.expectMessage(QStringLiteral("New Location : Reykjavik"), MessageAnswer::Ok);
    QTest::mouseClick(button(*editor, "dazu"), Qt::LeftButton);
    QVERIFY(s.f.platform.allExpectedShown());
    QTest::mouseClick(button(*editor, "cancel"), Qt::LeftButton);
    QCOMPARE(chooserNames(*cityChooser(*dialog)).size(), 8);
    // Name order, in a list that was not sorted.
    QCOMPARE(cityChooser(*dialog)->itemText(4), "Reykjavik");
    // The chooser must match the file entry by entry. OK works by position, and a different order
    // would give the row the wrong city.
    QCOMPARE(chooserNames(*cityChooser(*dialog)), fileNames(s.f));
    QCOMPARE(cityChooser(*dialog)->currentIndex(), -1);
    // With nothing selected OK neither closes the dialog nor shows a message; the single message
    // counted below is the editor's question about Reykjavik.
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QVERIFY(s.f.platform.messages().size() == 1);
    pick(*cityChooser(*dialog), 4);
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(s.program().world.slotTable.slot[2].name, std::string("Reykjavik"));
}

// Although the dialog is modal, opening it returns to the caller, so the main window's timer keeps
// firing and the rows keep up with the clock.
void Form4Test::tickGoesOnWhileOpen() {
    Started s;
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    QVERIFY(s.form().tickTimer->isActive());
    // Taken before the clock is moved, so that only work done after the move can end the wait. The
    // wait runs the event loop for up to two seconds, which lets the real timer fire.
    const long before = s.program().tickWork.second;
    s.f.platform.setNow(2026, 7, 1, 12, 1, 7);
    // The main window's own timer, not a test's call, does the work while the dialog is up.
    QTRY_VERIFY_WITH_TIMEOUT(s.program().tickWork.second > before, 2000);
    QCOMPARE(text(s.form().rowTimes[1]), "01 Jul  06:01");
    QVERIFY(dialog->isVisible());
    button(*dialog, "cancel")->click();
}

// Started would write a city list, so the fixture is set up by hand and the list left out.
// Refusing to create the file still opens the dialog, with an empty chooser.
void Form4Test::missingListAnsweredWithCancel() {
    ProgramFixture f;
    writeWorldConfig(f);
    f.platform.setNow(2026, 7, 1, 12, 0, 0);
    QVERIFY(f.start());
    // The question comes while the dialog is being opened, so its answer has to be queued before
    // the double-click.
    f.platform.expectMessage(QStringLiteral("Create ORVANT.DAT ?"), MessageAnswer::Cancel);
    QTest::mouseClick(f.program->windows.main->rowNames[2], Qt::LeftButton);
    QTest::mouseDClick(f.program->windows.main->rowNames[2], Qt::LeftButton);
    LocationSetupDialog* dialog = f.program->windows.main->findChild<LocationSetupDialog*>();
    QVERIFY(dialog);
    QCOMPARE(cityChooser(*dialog)->count(), 0);
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton); // nothing to hand back
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(button(*dialog, "cancel"), Qt::LeftButton);
    // Neither opening the dialog, nor OK on an empty list, nor Cancel may create the file the user
    // has just declined.
    QVERIFY(!f.dataFileExists(kCityListFileName));
    QCOMPARE(f.program->world.slotTable.slot[2].name, std::string("Kolkata"));
}

// Registers CityRecord as a meta type so that it can be a column of test data, fetched again with
// QFETCH. The macro has to stand outside any namespace and before the first
// addColumn<CityRecord>().
Q_DECLARE_METATYPE(orvant::CityRecord)

void Form4Test::zoneNote_data() {
    QTest::addColumn<CityRecord>("city");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("color");
    // The three cases are a zone the database knows, a zone name it lacks, and no zone at all.
    // Only the second is shown in red: a city without a zone is a normal choice, a zone that
    // cannot be found is not.
    QTest::newRow("follows its zone")
        << CityRecord{"Kathmandu, Nepal", 5.75, 5.75, 0, 0, 0, "Asia/Kathmandu"}
        << "Follows the zone Asia/Kathmandu" << QColor(0, 0, 0);
    QTest::newRow("zone the database lacks")
        << CityRecord{"Olympus Mons", 0, 0, 0, 0, 0, "Mars/Olympus_Mons"}
        << "Zone Mars/Olympus_Mons not found: follows its summer-time rule" << QColor(255, 0, 0);
    QTest::newRow("hand-made") << CityRecord{"My place", 3, 3, 0, 0, 0}
                               << "Hand-made: follows its summer-time rule" << QColor(0, 0, 0);
}

void Form4Test::zoneNote() {
    QFETCH(CityRecord, city);
    QFETCH(QString, shown);
    QFETCH(QColor, color);
    QVERIFY2(QTimeZone::isTimeZoneIdAvailable("Asia/Kathmandu"), "install tzdata");
    // Berlin comes first because the dialog opens on the first entry, which gives a known line to
    // start from. The city under test is entry 1.
    Started s({{"Berlin, Germany", 1, 2, 0, 0, 1, "Europe/Berlin"}, city});
    QVERIFY(s.ok);
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    // Found by its objectName, as the accessibility tree finds it.
    QLabel* note = label(*dialog, "zoneNote");
    // The first entry is shown on opening, with its line.
    QVERIFY(note->isVisible());
    QCOMPARE(text(note), "Follows the zone Europe/Berlin");
    // Taken before the pick, because the line for a missing zone is much longer than the one on
    // opening and must not make the dialog grow.
    const QSize size = dialog->size();
    pick(*cityChooser(*dialog), 1);
    QCOMPARE(text(note), shown);
    QCOMPARE(note->palette().color(QPalette::WindowText), color);
    QCOMPARE(dialog->size(), size);
    // Direct children share the dialog's coordinates, so their geometries can be compared as they
    // are. Hidden widgets may lie under the line, visible ones may not.
    for (const QWidget* other : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(other == note || !other->isVisible() ||
                     !other->geometry().intersects(note->geometry()),
                 qPrintable(other->objectName()));
    }
    // After the editor nothing is selected, and the line goes with the selection.
    QTest::mouseClick(button(*dialog, "openlistedit"), Qt::LeftButton);
    CityListEditor* editor = dialog->findChild<CityListEditor*>();
    QVERIFY(editor);
    QTest::mouseClick(button(*editor, "cancel"), Qt::LeftButton);
    // isHidden() is true only if the label itself was hidden, whereas isVisible() would also be
    // false if its window were not shown.
    QVERIFY(note->isHidden());
    button(*dialog, "cancel")->click();
}

void Form4Test::zoneWindowShown_data() {
    QTest::addColumn<CityRecord>("city");
    QTest::addColumn<QStringList>(
        "ruleShown"); // start, end, summer hours, minutes; empty: the zone's
    // Israel's summer time starts on the Friday before the last Sunday of March, a day the
    // fitted European rule does not give.
    QTest::newRow("Jerusalem following its zone")
        << CityRecord{"Jerusalem, Israel", 2, 3, 0, 0, 1, "Asia/Jerusalem"} << QStringList();
    // The rule is made to contradict the zone on purpose: only the zone can supply summer-time
    // days here. The Kathmandu case below is the reverse, a rule with summer time for a zone that
    // has none in 2026.
    QTest::newRow("Adelaide following its zone, a rule without summer time by hand")
        << CityRecord{"Adelaide, Australia", 9.5, 9.5, 0, 0, 0, "Australia/Adelaide"}
        << QStringList();
    QTest::newRow("Kathmandu following its zone, a summer rule by hand")
        << CityRecord{"Kathmandu, Nepal", 5.75, 6.75, 0, 0, 1, "Asia/Kathmandu"} << QStringList();
    // With no such zone the dialog falls back to rule 1, so the European days and 2 + 1 = 3 hours
    // appear.
    QTest::newRow("Jerusalem with a zone the database lacks")
        << CityRecord{"Jerusalem, Israel", 2, 3, 0, 0, 1, "Asia/Atlantis"}
        << QStringList{"Mar 29", "Oct 25", "3", "0"};
}

void Form4Test::zoneWindowShown() {
    QFETCH(CityRecord, city);
    QFETCH(QStringList, ruleShown);
    QVERIFY2(QTimeZone::isTimeZoneIdAvailable("Asia/Jerusalem"), "install tzdata");
    QStringList shown = ruleShown;
    if (shown.isEmpty()) {
        // The database's own changes of 2026, on the local day the clock is changed.
        const QTimeZone tz(QByteArray::fromStdString(city.zone));
        // What the window shows without summer time, the same as in the "no summer time" case of
        // selectionDisplay(). A zone without changes in the year, such as Kathmandu's, keeps these
        // values.
        shown = {" ", " ", "", "0"};
        for (const QTimeZone::OffsetData& change :
             tz.transitions(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                            QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC))) {
            // One second before the change the old offset still holds, so this is the day on which
            // the clock is put on or back. A change at the very end of a day would otherwise be
            // counted to the next one.
            const QDate day = change.atUtc.addSecs(-1).toTimeZone(tz).date();
            // The C locale gives English month names whatever the language of the machine running
            // the test.
            const QString text = QLocale::c().monthName(day.month(), QLocale::ShortFormat) + " " +
                                 QString::number(day.day());
            // Start and end are told apart by the kind of change, not by their order, because in
            // Adelaide the end comes first in the calendar year.
            if (change.daylightTimeOffset > 0) {
                shown[0] = text;
                // The whole offset from UTC in seconds, summer time included. For Adelaide 37800
                // gives 10 hours, and the remaining 1800 seconds give 30 minutes.
                const int summer = change.offsetFromUtc;
                shown[2] = QString::number(summer / 3600);
                shown[3] = QString::number(summer % 3600 / 60);
            } else {
                shown[1] = text;
            }
        }
    }
    Started s({{"Berlin, Germany", 1, 2, 0, 0, 1, "Europe/Berlin"}, city});
    QVERIFY(s.ok);
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    pick(*cityChooser(*dialog), 1);
    QCOMPARE(text(*dialog, "startmon") + " " + text(*dialog, "startday"), shown[0]);
    QCOMPARE(text(*dialog, "endmon") + " " + text(*dialog, "endday"), shown[1]);
    QCOMPARE(text(*dialog, "summerhour"), shown[2]);
    QCOMPARE(text(*dialog, "summerminute"), shown[3]);
    button(*dialog, "cancel")->click();
}

void Form4Test::rowFollowsTheChosenZone_data() {
    QTest::addColumn<CityRecord>("city");
    // Etc/GMT+5 in the rows below means five hours behind GMT, since the sign in the Etc names is
    // reversed. It stands for New York's fixed -5 without summer time.
    QTest::addColumn<QByteArray>("reference"); // the zone whose time the row must show
    QTest::addColumn<bool>("zoneMissing");
    // Each stored rule is wrong on 1 July: New York has summer time then, Adelaide has none.
    QTest::newRow("New York following its zone")
        << CityRecord{"New York, United States", -5, -5, 0, 0, 0, "America/New_York"}
        << QByteArray("America/New_York") << false;
    // Rule 1 would put Adelaide on summer time in July and show 20:30, an hour ahead of the zone's
    // 19:30.
    QTest::newRow("Adelaide following its zone")
        << CityRecord{"Adelaide, Australia", 9.5, 10.5, 1, 1, 1, "Australia/Adelaide"}
        << QByteArray("Australia/Adelaide") << false;
    // Without its zone a city keeps to its rule, wrong or not.
    QTest::newRow("zone the database lacks")
        << CityRecord{"New York, United States", -5, -5, 0, 0, 0, "America/Atlantis"}
        << QByteArray("Etc/GMT+5") << true;
    // A city that names no zone has none missing, so the flag is false although the row goes by
    // its rule just as in the case above.
    QTest::newRow("hand-made") << CityRecord{"New York, United States", -5, -5, 0, 0, 0}
                               << QByteArray("Etc/GMT+5") << false;
}

void Form4Test::rowFollowsTheChosenZone() {
    QFETCH(CityRecord, city);
    QFETCH(QByteArray, reference);
    QFETCH(bool, zoneMissing);
    QVERIFY2(QTimeZone::isTimeZoneIdAvailable("Australia/Adelaide"), "install tzdata");
    Started s({{"Berlin, Germany", 1, 2, 0, 0, 1, "Europe/Berlin"}, city});
    QVERIFY(s.ok);
    LocationSetupDialog* dialog = s.doubleClickRow(2);
    QVERIFY(dialog);
    pick(*cityChooser(*dialog), 1);
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    const LocationSlot& slot = s.program().world.slotTable.slot[2];
    // The zone name has to reach the slot along with the offsets, even when the database lacks it;
    // zoneMissing then records that the rule is used in its place.
    QCOMPARE(slot.zone, city.zone);
    QCOMPARE(s.program().world.slotTable.timelines[2].zoneMissing, zoneMissing);
    QCOMPARE(text(s.form().rowTimes[2]), rowTextAt(reference, s.f.platform.gmt()));
    // And so it goes on with the clock.
    for (int second = 0; second < 61; ++second) {
        s.f.platform.advanceSeconds(1);
        s.f.tick();
    }
    QCOMPARE(text(s.form().rowTimes[2]), rowTextAt(reference, s.f.platform.gmt()));
}

// Supplies main() with the application object that the widgets need. The include below brings in
// the meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(Form4Test)
#include "test_location_setup.moc"
