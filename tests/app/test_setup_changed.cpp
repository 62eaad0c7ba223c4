// Quitting offers to save the setup exactly when it differs from what was last saved or read:
// after every change the user makes, and not after one undone, a dialog cancelled or a save.
// Start-up itself changes nothing. Driven through the real labels, menu entries and dialogs of
// a started program.

#include "app/save_setup_dialog.h"
#include "appearance/clock_colors_dialog.h"
#include "appearance/color_choice_controls.h"
#include "appearance/color_setup_dialog.h"
#include "locations/city_list.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/dst_notice.h"
#include "mainwin/format_dialog.h"
#include "mainwin/main_window.h"
#include "storage/setup_changes.h"
#include "support/controls.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace orvant;
using namespace orvant::test;

namespace {

// What the user does, and how the setting it changes reads afterwards.
using Action = std::function<void(ProgramFixture&)>;
using Reading = std::function<QString(const Program&)>;

// Words instead of a bool, so that a failed comparison of two strings can be read without looking
// up the code.
QString mark(const QAction* entry) {
    return entry->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

// Joins the setting and its menu mark into one string such as "1 checked". A change that reaches
// one of them but not the other then fails the comparison.
QString flagWithMark(std::int16_t value, const QAction* entry) {
    return QString::number(value) + QLatin1Char(' ') + mark(entry);
}

// Takes a pointer to the member because the table is filled before a main window exists. The entry
// is looked up when the action runs, in the program of that row.
Action triggerEntry(QAction* MainWindow::*entry) {
    return [entry](ProgramFixture& f) { (f.program->windows.main->*entry)->trigger(); };
}

// The click that comes before a double-click, then the double-click, then OK on the first city.
void chooseFirstCityForRow2(ProgramFixture& f) {
    ClickLabel* name = f.program->windows.main->rowNames[2];
    // A real double-click delivers a single click first, and a single click on a name chooses the
    // taskbar row. Sending both shows that the pair ends as a location change, with the taskbar
    // row still 1.
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseDClick(name, Qt::LeftButton);
    auto* dialog = f.program->windows.main->findChild<LocationSetupDialog*>();
    QVERIFY(dialog != nullptr);
    // OK without choosing takes the first entry of the list written by startWorld(), "Oslo,
    // Norway", which the row then shows as "Oslo".
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
}

void enterUserProgram(ProgramFixture& f) {
    // The text to type and the answer to the confirmation are lined up before the entry is
    // triggered, because both are asked for while trigger() runs.
    f.platform.expectInput(QStringLiteral("calendar.exe year.cal"));
    f.platform.expectMessage(QStringLiteral("calendar.exe year.cal"), MessageAnswer::Yes);
    f.program->windows.main->userProgramEntry->trigger();
}

QAction* entry(ProgramFixture& f, const char* name) {
    return control<QAction>(f.program->windows.main, QString::fromLatin1(name));
}

// Keeps the pointer, not a copy of the text, and uses it long after the table was filled. Pass
// string literals, which live as long as the program.
Action choose(const char* name) {
    return [name](ProgramFixture& f) { entry(f, name)->trigger(); };
}

// Holds copies of both actions, since the arguments are gone by the time the test runs. A failed
// check inside the first returns from that one alone, and the second still runs.
Action both(Action first, Action second) {
    return [first, second](ProgramFixture& f) {
        first(f);
        second(f);
    };
}

// The null test comes first in the condition, so a control that wasn't found fails the check
// instead of being dereferenced.
void click(QWidget* widget) {
    QVERIFY(widget != nullptr && widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickRowName(ProgramFixture& f, int row) {
    click(f.program->windows.main->rowNames[static_cast<std::size_t>(row)]);
}

// The entry toggles, so running this twice hides the clock again. One of the unchanged rows relies
// on that.
Action showClock3 = [](ProgramFixture& f) { f.program->windows.main->clockEntry(3)->trigger(); };

// The row names' text colour in the main colours dialog, then Done.
Action mainRowNameColour(int colour) {
    return [colour](ProgramFixture& f) {
        entry(f, "farben")->trigger();
        ColorSetupDialog* dialog = f.program->windows.colorSetup;
        QVERIFY(dialog != nullptr);
        // A negative colour means that nothing is chosen: the dialog is opened and closed with
        // Done, which must not count as a change.
        if (colour >= 0) {
            // The order matters: first the part to colour, then its text, then the colour. The
            // palette click applies to what the first two have selected.
            click(control<ClickLabel>(dialog, QStringLiteral("setcol2")));
            click(textSquare(dialog));
            click(paletteSquare(dialog, colour));
        }
        click(control<QPushButton>(dialog, QStringLiteral("done")));
    };
}

// With false the dialog is just opened and confirmed, which must leave the setup as it was.
Action clockColours(bool chooseOne) {
    return [chooseOne](ProgramFixture& f) {
        entry(f, "sfarben")->trigger();
        auto* dialog = f.program->windows.main->findChild<ClockColorsDialog*>();
        QVERIFY(dialog != nullptr);
        if (chooseOne) {
            click(paletteSquare(dialog, 12));
        }
        click(control<QPushButton>(dialog, QStringLiteral("done")));
    };
}

// The format dialog with the named choices clicked, then Done.
Action formats(QStringList choices) {
    return [choices](ProgramFixture& f) {
        entry(f, "setdisplay24")->trigger();
        FormatDialog* dialog = f.program->windows.formatDialog;
        QVERIFY(dialog != nullptr);
        // The choices are clicked in the order given, so "opt_12" followed by "opt_24" ends on the
        // 24-hour clock the world started with.
        for (const QString& choice : choices) {
            // Uses the button's own click(), which works on a button that isn't showing. The
            // click() helper above would refuse one on a tab that is not in front.
            control<QAbstractButton>(dialog, choice)->click(); // on a tab of its own
        }
        click(control<QPushButton>(dialog, QStringLiteral("ok_bn")));
    };
}

// Sends the same two clicks as chooseFirstCityForRow2() but answers Cancel. For the setup to stay
// unchanged, the single click at the start must not leave row 2 as the taskbar row either.
void cancelRowLocation(ProgramFixture& f) {
    ClickLabel* name = f.program->windows.main->rowNames[2];
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseDClick(name, Qt::LeftButton);
    auto* dialog = f.program->windows.main->findChild<LocationSetupDialog*>();
    QVERIFY(dialog != nullptr);
    QTest::mouseClick(button(*dialog, "cancel"), Qt::LeftButton);
}

// Saves and lets the program run on. From then on the saved values are the ones that changes are
// measured against.
void saveSetup(ProgramFixture& f) {
    entry(f, "setupsave")->trigger();
    QVERIFY(f.program->windows.saveDialog != nullptr);
    click(button(*f.program->windows.saveDialog, "saveyes"));
}

// The notice is up only if the file was saved with the other state of summer time, so startWorld()
// has to be called with savedInWinter for this action.
void okOnSummerTimeNotice(ProgramFixture& f) {
    QWidget* notice = f.program->windows.main->summerTimeNotice;
    QVERIFY(notice->isVisible());
    click(control<QPushButton>(notice, QStringLiteral("bn_okay")));
}

// Berlin local on row 0, New York the taskbar row, Kolkata on row 2; system-time label, time at
// the taskbar and saved positions on, alarm sound and alarm on top off; no user program.
void startWorld(ProgramFixture& f, bool savedInWinter = false) {
    // Saved in summer, as it is on 1 July: the summer-time watch has nothing to say.
    writeWorldConfig(
        f, 0, [savedInWinter](SlotTable&, Setup& setup) { setup.localDstNow = !savedInWinter; });
    // The order of the list matters: the first city is the one that OK takes when nothing else was
    // chosen.
    f.writeDataFile(kCityListFileName, cityListFileBytes({{"Oslo, Norway", 1, 2, 0, 0, 1},
                                                          {"Lima", -5, -5, 0, 0, 0}}));
    // This function prepares files and time only. The callers start the program themselves, after
    // the clock has been set.
    f.platform.setNow(2026, 7, 1, 12, 0, 0);
}

} // namespace

// Lets the std::function types be stored in QVariant, so that whole actions and readings can be
// columns of a test table.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Reading)

class TestSetupChanged : public QObject {
    Q_OBJECT
private slots:
    void startUpLeavesItUnchanged();
    void everyChangeMarksIt_data();
    void everyChangeMarksIt();
    void quitAsksExactlyAfterARealChange_data();
    void quitAsksExactlyAfterARealChange();
    void newYearsDatesLeaveItAsItWas_data();
    void newYearsDatesLeaveItAsItWas();
};

void TestSetupChanged::startUpLeavesItUnchanged() {
    ProgramFixture f;
    startWorld(f);
    QVERIFY(f.start());
    // Start-up chose the taskbar row and the local zone, which mark the setup on their own.
    QCOMPARE(f.program->setup.taskbarSlot, 1);
    QCOMPARE(f.program->world.slotTable.localSlot, 0);
    QVERIFY(!setupDiffersFromSaved(*f.program));
    // The regular tick works on the same setup, so it is run once as well to show that it marks
    // nothing.
    f.tick();
    QVERIFY(!setupDiffersFromSaved(*f.program));
}

// Pairs each action with a reading of the setting it changes. The third column is that reading
// afterwards, so a row fails both when the setting stays put and when it goes unnoticed.
void TestSetupChanged::everyChangeMarksIt_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<Reading>("setting");
    QTest::addColumn<QString>("after");

    QTest::newRow("row city from the location setup")
        << Action(chooseFirstCityForRow2) << Reading([](const Program& p) {
               return QString::fromStdString(p.world.slotTable.slot[2].name) + " / " +
                      p.windows.main->rowNames[2]->text() + " / taskbar row " +
                      QString::number(p.setup.taskbarSlot);
           })
        << "Oslo / Oslo / taskbar row 1";
    // The star before the name marks the local row, so the label must change together with the
    // slot number.
    QTest::newRow("local row from the Local menu") << Action([](ProgramFixture& f) {
        f.program->windows.main->localEntry(2)->trigger();
    }) << Reading([](const Program& p) {
        return QString::number(p.world.slotTable.localSlot) + " / " +
               p.windows.main->rowNames[2]->text();
    }) << "2 / * Kolkata";
    QTest::newRow("taskbar row by a click on its name") << Action([](ProgramFixture& f) {
        QTest::mouseClick(f.program->windows.main->rowNames[4], Qt::LeftButton);
    }) << Reading([](const Program& p) { return QString::number(p.setup.taskbarSlot); })
                                                        << "4";
    QTest::newRow("GMT Display") << triggerEntry(&MainWindow::gmtDisplayEntry)
                                 << Reading([](const Program& p) {
                                        return flagWithMark(p.setup.gmtDisplay,
                                                            p.windows.main->gmtDisplayEntry);
                                    })
                                 << "1 checked";
    // The world starts with this setting on, so the toggle leads to 0, as it does for Save
    // Positions. The other toggles here start off and lead to 1.
    QTest::newRow("Time at Taskbar")
        << triggerEntry(&MainWindow::taskbarTimeEntry) << Reading([](const Program& p) {
               return flagWithMark(p.setup.taskbarTime, p.windows.main->taskbarTimeEntry);
           })
        << "0 unchecked";
    QTest::newRow("Alarm Sound") << triggerEntry(&MainWindow::alarmSoundEntry)
                                 << Reading([](const Program& p) {
                                        return flagWithMark(p.setup.alarmSound,
                                                            p.windows.main->alarmSoundEntry);
                                    })
                                 << "1 checked";
    QTest::newRow("Alarm always top")
        << triggerEntry(&MainWindow::alarmOnTopEntry) << Reading([](const Program& p) {
               return flagWithMark(p.setup.alarmOnTop, p.windows.main->alarmOnTopEntry);
           })
        << "1 checked";
    QTest::newRow("User Program") << Action(enterUserProgram) << Reading([](const Program& p) {
        return QString::fromStdString(p.setup.userProgram);
    }) << "calendar.exe year.cal";
    QTest::newRow("Save Positions")
        << triggerEntry(&MainWindow::savePositionsEntry) << Reading([](const Program& p) {
               return flagWithMark(p.setup.savePositions, p.windows.main->savePositionsEntry);
           })
        << "0 unchecked";
}

void TestSetupChanged::everyChangeMarksIt() {
    QFETCH(Action, action);
    QFETCH(Reading, setting);
    QFETCH(QString, after);
    ProgramFixture f;
    startWorld(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    QVERIFY(!setupDiffersFromSaved(p));
    // Guards the row itself: if the setting already read like the expected result, the comparison
    // after the action would pass without the action doing anything.
    QVERIFY2(setting(p) != after, qPrintable(setting(p)));

    action(f);
    // A failed check inside the action returns from the action alone, so the test has to look for
    // the failure and stop here itself.
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(setting(p), after);
    QVERIFY(setupDiffersFromSaved(p));
}

void TestSetupChanged::quitAsksExactlyAfterARealChange_data() {
    QTest::addColumn<bool>("savedInWinter");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("asks");

    // Both helpers add a row for a file saved in summer. They differ in the last column, whether
    // quitting has to ask.
    const auto changed = [](const char* name, Action action) {
        QTest::newRow(name) << false << action << true;
    };
    const auto unchanged = [](const char* name, Action action) {
        QTest::newRow(name) << false << action << false;
    };
    changed("GMT Display", choose("showgmt"));
    changed("Time at Taskbar", choose("ic_time"));
    changed("Save Positions", choose("clock_pos"));
    changed("Alarm Sound", choose("al_sound"));
    changed("Alarm always top", choose("al_top"));
    changed("interval Sound", choose("hoursound"));
    changed("Autochange", choose("autodst"));
    changed("15 min interval", choose("s_interval15"));
    changed("taskbar row", [](ProgramFixture& f) { clickRowName(f, 4); });
    changed("local row",
            [](ProgramFixture& f) { f.program->windows.main->localEntry(2)->trigger(); });
    changed("clock 3 shown", showClock3);
    changed("row name colour", mainRowNameColour(12));
    changed("clock colour", clockColours(true));
    changed("12-hour clock", formats({"opt_12"}));
    changed("row location", Action(chooseFirstCityForRow2));

    unchanged("nothing", [](ProgramFixture&) {});
    // Two toggles lead back to the saved value. A flag set at each change would still ask here;
    // comparing the values does not.
    unchanged("GMT Display twice", both(choose("showgmt"), choose("showgmt")));
    unchanged("Alarm Sound twice", both(choose("al_sound"), choose("al_sound")));
    unchanged("interval and back", both(choose("s_interval15"), choose("s_interval0")));
    // Row 1 is the taskbar row the world starts with, so the second click restores the saved
    // choice.
    unchanged("taskbar row and back", [](ProgramFixture& f) {
        clickRowName(f, 4);
        clickRowName(f, 1);
    });
    unchanged("local row and back", [](ProgramFixture& f) {
        f.program->windows.main->localEntry(2)->trigger();
        f.program->windows.main->localEntry(0)->trigger();
    });
    unchanged("clock 3 shown and hidden", both(showClock3, showClock3));
    unchanged("12-hour clock and back", formats({"opt_12", "opt_24"}));
    unchanged("location setup cancelled", Action(cancelRowLocation));
    unchanged("main colours, nothing chosen", mainRowNameColour(-1));
    unchanged("row name colour chosen again", [](ProgramFixture& f) {
        // The colour is read when the action runs, because no program exists while the table is
        // filled. The first call builds the action and the (f) at the end runs it at once.
        mainRowNameColour(f.program->setup.colorTable[kColorRowName].text)(f);
    });
    unchanged("clock colours, nothing chosen", clockColours(false));
    unchanged("format dialog, nothing chosen", formats({}));
    // The value still differs from the one at the start, but the file now has it too, so there is
    // nothing to ask about.
    unchanged("saved after a change", both(choose("showgmt"), saveSetup));

    // A summer-time change since the file was saved is acknowledged in the setup.
    QTest::newRow("summer-time notice") << true << Action(okOnSummerTimeNotice) << true;
}

void TestSetupChanged::quitAsksExactlyAfterARealChange() {
    QFETCH(bool, savedInWinter);
    QFETCH(Action, action);
    QFETCH(bool, asks);
    ProgramFixture f;
    startWorld(f, savedInWinter);
    QVERIFY(f.start());
    Program& p = *f.program;
    action(f);
    if (QTest::currentTestFailed()) {
        return;
    }
    entry(f, "clockende")->trigger();
    // Compares in both directions: a question that is missing fails the row just as one too many
    // does.
    QCOMPARE(p.windows.saveDialog != nullptr, asks);
    // Without a question the program ends at once, with one request. With one, nothing may end
    // before the answer.
    QCOMPARE(f.platform.endRequests(), asks ? 0 : 1);
    if (asks) {
        // Answers the question, so the program isn't taken down with the dialog still waiting.
        click(button(*p.windows.saveDialog, "cancel"));
    }
}

void TestSetupChanged::newYearsDatesLeaveItAsItWas_data() {
    QTest::addColumn<bool>("changedBefore");
    QTest::newRow("saved before midnight") << false;
    QTest::newRow("changed before midnight") << true;
}

// At midnight into a new year the tick moves a row's own summer-time dates into that year. The
// row's file record changes, but nobody chose it: the setup is as saved (or as changed) as it
// was before.
void TestSetupChanged::newYearsDatesLeaveItAsItWas() {
    QFETCH(bool, changedBefore);
    ProgramFixture f;
    // Writes its own configuration instead of calling startWorld(), which sets the clock to July
    // and the local row to summer time. This test needs the last night of a year.
    writeWorldConfig(f, 0, [](SlotTable& table, Setup& setup) {
        LocationSlot& row = table.slot[2];
        // With this rule the row carries its own dates, 12 April to 4 October 2026, and these are
        // what the new year has to move.
        row.dstRule = kDstSpecialDates;
        row.summerOffset = row.standardOffset + 1;
        row.dstStart = makeDate(2026, 4, 12);
        row.dstEnd = makeDate(2026, 10, 4);
        setup.localDstNow = false; // Berlin in winter
    });
    // Ten seconds before midnight. The program starts in the old year, and the tick further down,
    // at ten past, is the one that crosses into the new.
    f.platform.setNow(2026, 12, 31, 23, 59, 50);
    QVERIFY(f.start());
    QVERIFY(!setupDiffersFromSaved(*f.program));
    if (changedBefore) {
        // Taskbar time goes from on to off, a real change that the new year's dates must not wipe
        // out.
        f.program->windows.main->taskbarTimeEntry->trigger();
        QVERIFY(setupDiffersFromSaved(*f.program));
    }

    f.platform.setNow(2027, 1, 1, 0, 0, 10);
    f.tick();
    // Shows that the dates did move, from 12 April 2026 to 12 April 2027. Without it the next
    // check would also pass if the tick had done nothing.
    QCOMPARE(f.program->world.slotTable.slot[2].dstStart, makeDate(2027, 4, 12));
    // Neither direction may slip: a saved setup must not turn into a changed one, and a changed
    // one must not pass for saved.
    QCOMPARE(setupDiffersFromSaved(*f.program), changedBefore);
}

QTEST_MAIN(TestSetupChanged)
#include "test_setup_changed.moc"
