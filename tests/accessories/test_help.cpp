// The program's help: every page shipped and every link leading to one, the help window, F1 in
// each window opening that window's page, the menu entry and the editor's Help button, and the
// help closed when the program quits.

#include "alarms/alarm_fixture.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/alarm_window.h"
#include "alarms/all_alarms.h"
#include "alarms/list_helpers.h"
#include "app/save_setup_dialog.h"
#include "appearance/clock_colors_dialog.h"
#include "appearance/color_setup_dialog.h"
#include "locations/city_list.h"
#include "locations/city_list_editor.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/main_window.h"
#include "platform/help_window.h"
#include "storage/setup_changes.h"
#include "support/controls.h"
#include "support/find_control.h"
#include "support/program_fixture.h"
#include "widgets/help_key.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace orvant;
using namespace orvant::test;

namespace {

// Reads the pages compiled into the program's resources, not a folder on disk. The 5 characters
// cut off are \".html\", which leaves the names that showPage takes.
QStringList shippedPages() {
    QStringList pages;
    for (const QString& file : QDir(QStringLiteral(":/help")).entryList({"*.html"})) {
        pages << file.left(file.size() - 5);
    }
    return pages;
}

QString pageText(const QString& page) {
    QFile file(QStringLiteral(":/help/%1.html").arg(page));
    // A page that cannot be opened gives an empty text, so the callers fail on what they look for
    // in it and need no separate check.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Presses F1 in the window as a user does: the window is the active one.
void pressF1(QWidget* window) {
    // If the window does not become active, the check returns from here and no key is sent. The
    // caller then fails as well, on the page it expected.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowsPageIsShipped();
    void everyLinkLeadsToAPage();
    void helpWindowShowsThePage();
    void helpComesUpOverAModalWindow();
    void helpWindowKeys_data();
    void helpWindowKeys();
    void f1OpensTheWindowsPage_data();
    void f1OpensTheWindowsPage();
    void menuAndEditorButtonOpenTheHelp();
    void quittingClosesTheHelp();
};

// Goes through the page names the program uses and looks for each among the resources; a name
// without its page would otherwise show only when someone presses F1.
void HelpTest::everyWindowsPageIsShipped() {
    const QStringList pages = shippedPages();
    for (const QString& page :
         {kHelpContents, helppage::mainWindow, helppage::locationSetup, helppage::cityListEditor,
          helppage::alarmList, helppage::alarmSetup, helppage::alarmWindow, helppage::saveSetup,
          helppage::userNote, helppage::about, helppage::colors}) {
        QVERIFY2(pages.contains(page), qPrintable(page));
        QVERIFY2(pageText(page).contains("<title>"), qPrintable(page));
    }
}

void HelpTest::everyLinkLeadsToAPage() {
    const QStringList pages = shippedPages();
    // Captures what stands between the quotes of an href, so a link written with single quotes
    // would not be seen.
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    int links = 0;
    for (const QString& page : pages) {
        auto found = link.globalMatch(pageText(page));
        while (found.hasNext()) {
            const QString target = found.next().captured(1);
            // The target is used exactly as written. A link with a #section after the file name
            // would fail here, since no resource has that name.
            QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target),
                     qPrintable(page + " links to " + target));
            ++links;
        }
    }
    QVERIFY(links > 0); // the pattern found the links at all
    // Every page can be reached from the contents, directly or through another page.
    QStringList reached{kHelpContents};
    // The list grows while it is walked, so it is read by index; an iterator could be left
    // dangling by the append. The contains() check adds each page once, which ends the loop even
    // though pages link back to each other.
    for (int i = 0; i < reached.size(); ++i) {
        auto found = link.globalMatch(pageText(reached[i]));
        while (found.hasNext()) {
            const QString target = found.next().captured(1);
            // Targets other than pages are passed over; they were checked for existence above and
            // lead no further.
            if (target.endsWith(".html") && !reached.contains(target.chopped(5))) {
                reached << target.chopped(5);
            }
        }
    }
    for (const QString& page : pages) {
        QVERIFY2(reached.contains(page), qPrintable(page + " is not reached from the contents"));
    }
}

void HelpTest::helpWindowShowsThePage() {
    HelpWindow help;
    // Showing a page also brings up the window itself.
    help.showPage(helppage::alarmList);
    QVERIFY(help.isVisible());
    QCOMPARE(help.pageShown(), helppage::alarmList);
    QCOMPARE(help.browser->documentTitle(), "The alarm list");
    QVERIFY(help.browser->toPlainText().contains("ten a page"));
    QVERIFY(help.windowTitle().contains("The alarm list"));

    // A page that does not exist falls back to the contents.
    help.showPage(QStringLiteral("no-such-page"));
    QCOMPARE(help.pageShown(), kHelpContents);
    QVERIFY(help.back->isEnabled());
    // One step back reaches the alarm list, so the unknown name has left no entry of its own in
    // the history.
    QTest::mouseClick(help.back, Qt::LeftButton);
    QCOMPARE(help.pageShown(), helppage::alarmList);
    QTest::mouseClick(help.contents, Qt::LeftButton);
    QCOMPARE(help.pageShown(), kHelpContents);
}

// The test shows the alarm list and then the save page. Return on Back must therefore end at the
// alarm list, Enter on Contents at the contents, and Escape must close the window wherever the
// focus is.
void HelpTest::helpWindowKeys_data() {
    QTest::addColumn<QString>("focused"); // empty: the page itself
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pageAfter"); // empty: the window has closed
    QTest::newRow("Return on Back") << "back" << int(Qt::Key_Return) << helppage::alarmList;
    QTest::newRow("Enter on Contents") << "contents" << int(Qt::Key_Enter) << kHelpContents;
    QTest::newRow("Escape on the page") << "" << int(Qt::Key_Escape) << "";
    QTest::newRow("Escape on Back") << "back" << int(Qt::Key_Escape) << "";
}

// The help window, on its second page, answers the keys as every desktop window does.
void HelpTest::helpWindowKeys() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, pageAfter);
    HelpWindow help;
    help.showPage(helppage::alarmList);
    // The second page gives Back somewhere to go; with a single page there would be no earlier one
    // to return to.
    help.showPage(helppage::saveSetup);
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // The controls are of different classes, so the first two are cast to give the choice one
    // common pointer type.
    QWidget* target = focused.isEmpty()                   ? static_cast<QWidget*>(help.browser)
                      : focused == QStringLiteral("back") ? static_cast<QWidget*>(help.back)
                                                          : help.contents;
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    // An empty pageAfter stands for a closed window, in which case there is no page left to
    // compare.
    QCOMPARE(help.isVisible(), !pageAfter.isEmpty());
    if (!pageAfter.isEmpty()) {
        QCOMPARE(help.pageShown(), pageAfter);
    }
}

void HelpTest::helpComesUpOverAModalWindow() {
    HelpWindow help;
    help.showPage(kHelpContents);
    // With no modal window about, the help leaves the other windows usable.
    QCOMPARE(help.windowModality(), Qt::NonModal);
    QDialog dialog;
    dialog.setModal(true);
    // Shown with show() and not exec(), which would hold the test here until the dialog closed.
    dialog.show();
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    // The same help window is asked again, now with a modal dialog open, and has to change its
    // modality although it is already visible.
    help.showPage(helppage::saveSetup);
    // Else the modal window would keep every key and click from the help.
    QCOMPARE(help.windowModality(), Qt::ApplicationModal);
    QVERIFY(help.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &help);
}

// The first column is the object name of the window, which the test both branches on and checks.
// The two alarm lists share one page, and so do the two colour dialogs.
void HelpTest::f1OpensTheWindowsPage_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    QTest::newRow("main window") << "Form1" << helppage::mainWindow;
    QTest::newRow("location setup") << "Form4" << helppage::locationSetup;
    QTest::newRow("city list editor") << "listedit" << helppage::cityListEditor;
    QTest::newRow("alarm list") << "xalarm" << helppage::alarmList;
    QTest::newRow("every alarm") << "allalarms" << helppage::alarmList;
    QTest::newRow("alarm setup") << "setalarm" << helppage::alarmSetup;
    QTest::newRow("alarm window") << "alarmform" << helppage::alarmWindow;
    QTest::newRow("save dialog") << "saveinfo" << helppage::saveSetup;
    QTest::newRow("main window colours") << "colors" << helppage::colors;
    QTest::newRow("clock colours") << "scolors" << helppage::colors;
}

void HelpTest::f1OpensTheWindowsPage() {
    QFETCH(QString, window);
    QFETCH(QString, page);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    // Half a minute before the alarm written below, which is due at 09:01:00. The program starts
    // with it still ahead.
    f.platform.setNow(2027, 3, 10, 9, 0, 30);
    const LocationSlot berlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};
    f.writeDataFile(
        kAlarmFileName,
        alarmFileFor({alarmAtLocation(berlin, makeDateTime(2027, 3, 10, 9, 1, 0), "Meet")}));
    QVERIFY(f.start());
    Program& p = *f.program;
    QWidget* shown = nullptr;
    // Only the list editor goes in here: it is opened without a parent, so the test has to delete
    // it. The other windows are left to the program.
    std::unique_ptr<QWidget> owned;
    if (window == "Form1") {
        shown = p.windows.main;
    } else if (window == "Form4") {
        shown = openLocationSetup(p, p.windows.main, [](const std::optional<ChosenLocation>&) {});
    } else if (window == "listedit") {
        owned.reset(openListEditor(p, nullptr, [](bool) {}));
        shown = owned.get();
    } else if (window == "xalarm") {
        shown = openListFromRow(p, 0);
    } else if (window == "allalarms") {
        p.windows.main->allAlarmsEntry->trigger();
        shown = p.windows.alarms.allAlarms;
    } else if (window == "setalarm") {
        // The setup is reached through the alarm list, so the list has to be open first.
        openListFromRow(p, 0);
        shown = openSetupAt(p, 2); // an empty line: a new alarm
    } else if (window == "alarmform") {
        // The first tick runs at 09:00:30, before the alarm is due. The clock is then set to
        // 09:01:00 and the second tick brings up the alarm window.
        f.tick();
        f.platform.setNow(2027, 3, 10, 9, 1, 0);
        f.tick();
        shown = p.windows.alarms.alarmWindow;
    } else if (window == "saveinfo") {
        // Flipped rather than set, so it is a change whatever the setup held before.
        p.setup.alarmSound = !p.setup.alarmSound; // a change to save
        p.windows.main->saveSetupEntry->trigger();
        shown = p.windows.saveDialog;
    } else if (window == "colors") {
        p.windows.main->mainColoursEntry->trigger();
        shown = p.windows.colorSetup;
    } else if (window == "scolors") {
        p.windows.main->clockColoursEntry->trigger();
        // The program keeps no pointer to this dialog that the test uses; it is found as a child
        // of the main window.
        shown = p.windows.main->findChild<ClockColorsDialog*>();
    }
    // Also catches a row whose name matches none of the branches above.
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->objectName(), window);
    pressF1(shown);
    // The whole list is compared, so a second request from the same key press would fail too.
    QCOMPARE(f.platform.helpPages(), std::vector<QString>{page});
}

void HelpTest::menuAndEditorButtonOpenTheHelp() {
    ProgramFixture f;
    writeWorldConfig(f);
    f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    QVERIFY(f.start());
    Program& p = *f.program;
    QVERIFY(control<QAction>(p.windows.main, "gethelp")->isEnabled());
    control<QAction>(p.windows.main, "gethelp")->trigger();
    // No parent is given, so the unique_ptr is what deletes the editor.
    std::unique_ptr<CityListEditor> editor(openListEditor(p, nullptr, [](bool) {}));
    QVERIFY(button(*editor, "bn_Help")->isEnabled());
    QTest::mouseClick(button(*editor, "bn_Help"), Qt::LeftButton);
    // Both requests are checked in order: the menu asks for the contents, the editor's button for
    // the editor's own page.
    QCOMPARE(f.platform.helpPages(),
             (std::vector<QString>{kHelpContents, helppage::cityListEditor}));
}

void HelpTest::quittingClosesTheHelp() {
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    Program& p = *f.program;
    // Without an unsaved change, Quit would not stop at the save dialog and there would be no
    // moment between the two closings to look at.
    p.setup.alarmSound = !p.setup.alarmSound; // a change to save
    p.windows.main->quitEntry->trigger();
    QCOMPARE(f.platform.helpCloses(), 1); // before the question
    QTest::mouseClick(control<QPushButton>(p.windows.saveDialog, "saveno"), Qt::LeftButton);
    // F1 works in the save dialog as well, so the help may be open again by the time the question
    // is answered.
    QCOMPARE(f.platform.helpCloses(), 2); // and again after it
    QCOMPARE(f.platform.endRequests(), 1);
}

QTEST_MAIN(HelpTest)
#include "test_help.moc"
