// The fixed dialogs' controls where the user finds them: each control's place and size in its
// dialog, and the order Tab visits them in, written down here as the dialogs first showed them
// on the offscreen screen with the fonts the project installs.

#include "app/save_setup_dialog.h"
#include "mainwin/format_dialog.h"
#include "support/find_control.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

// A dialog as the program opens it: the save question when quitting, with its Quit button, the
// same with the notice of new main window colours, and the time and date format dialog.
QDialog* openDialog(Program& p, const QString& dialog) {
    // The prefix picks the save question and the suffix its variant: "saveinfo" leaves
    // newMainColors false, "saveinfo, new colours" sets it. Both flags are set before the dialog
    // is opened.
    if (dialog.startsWith("saveinfo")) {
        p.askingToSaveOnQuit = true;
        p.newMainColors = dialog.endsWith("new colours");
        // The callback drops the answer, so pressing a button in a test starts nothing further
        // from here.
        return openSaveDialog(p, [](SaveAnswer) {});
    }
    // Every name without the "saveinfo" prefix ends up here, a misspelt one too. The pointer
    // returned may be null, so the tests check it before they use it.
    openTimeFormat(p);
    return p.windows.formatDialog.data();
}

// The control's rectangle in its dialog's client area; the dialog's own for an empty name.
QRect placeIn(QDialog* dialog, const QString& name) {
    // The window's own rectangle always starts at 0,0, so where the dialog stands on the screen
    // plays no part in the comparison.
    if (name.isEmpty()) {
        return QRect(QPoint(0, 0), dialog->size());
    }
    const QWidget* widget = control(dialog, name);
    // A tab lays its controls out when it is shown.
    if (auto* tabs = dialog->findChild<QTabWidget*>()) {
        // A control outside the pages, such as ok_bn or the tab widget itself, matches no page and
        // leaves the current one in front.
        for (int i = 0; i < tabs->count(); ++i) {
            // isAncestorOf looks through all levels of nesting, so a control inside a frame on the
            // page is found too. A control lies in one page at most, so the loop needs no break.
            if (tabs->widget(i)->isAncestorOf(widget)) {
                tabs->setCurrentIndex(i);
            }
        }
    }
    // mapTo adds up the offsets of all parents between the control and the dialog, where pos()
    // would count from the direct parent only. Thus opt_24 is given as 34,123 and not as the 12,28
    // it lies from the corner of Frame7. This has to come after the page switch, or the place
    // could be one from before the layout.
    return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
}

// The names of the controls Tab reaches, from the dialog around once.
QStringList tabOrderOf(QDialog* dialog) {
    QStringList names;
    // The focus chain is a ring holding the window's widgets whatever their focus policy, so the
    // walk starts behind the dialog and ends when it meets the dialog again. Widgets on tab pages
    // at the back are in it too.
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
        // The tab bar's own buttons are Qt's.
        const bool inTabBar = qobject_cast<QTabBar*>(w) || qobject_cast<QTabBar*>(w->parent());
        // Qt::TabFocus is one bit of the policy, also contained in StrongFocus, so it is tested
        // with a mask and not for equality. Visibility is not asked, which is why the controls of
        // all the tab pages are collected in one go. The tab widget counts under its own name, its
        // inner tab bar does not.
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && !inTabBar) {
            names << w->objectName();
        }
    }
    return names;
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data,
// if there is one, to fill a table; the test then runs once for every row. Each run starts a
// program of its own and opens the dialog afresh, so no run depends on the page, flags or focus
// another one left behind.
class DialogPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void controlsKeepTheirPlaces_data();
    void controlsKeepTheirPlaces();
    void tabKeepsItsOrder_data();
    void tabKeepsItsOrder();
    void returnPressesTheDefault_data();
    void returnPressesTheDefault();
    // This one has no table and runs once.
    void saveDialogRoomsItsTitle();
};

// The rectangles are left, top, width and height in pixels. Only the dialog's name and the
// control's name decide what is measured; the row's label merely shows up in the test's output. An
// empty control name stands for the window.
void DialogPlacesTest::controlsKeepTheirPlaces_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("saveinfo: the window") << "saveinfo"
                                          << "" << QRect(0, 0, 274, 333);
    QTest::newRow("saveinfo: Label1") << "saveinfo"
                                      << "Label1" << QRect(11, 11, 252, 15);
    // Here the two columns begin: 11 margin, 122 wide, 8 between them, so the second starts at 11
    // + 122 + 8 = 141 and ends at 263, 11 short of the window's 274. Each line is 15 high with 6
    // below it, which gives the step of 21 from 32 to 53, 74 and on.
    QTest::newRow("saveinfo: Label2") << "saveinfo"
                                      << "Label2" << QRect(11, 32, 122, 15);
    QTest::newRow("saveinfo: LocalTZ") << "saveinfo"
                                       << "LocalTZ" << QRect(141, 32, 122, 15);
    QTest::newRow("saveinfo: Label3") << "saveinfo"
                                      << "Label3" << QRect(11, 53, 122, 15);
    QTest::newRow("saveinfo: icondisplay") << "saveinfo"
                                           << "icondisplay" << QRect(141, 53, 122, 15);
    QTest::newRow("saveinfo: Label4") << "saveinfo"
                                      << "Label4" << QRect(11, 74, 122, 15);
    QTest::newRow("saveinfo: Timedisplay") << "saveinfo"
                                           << "Timedisplay" << QRect(141, 74, 122, 15);
    QTest::newRow("saveinfo: Label7") << "saveinfo"
                                      << "Label7" << QRect(11, 95, 122, 15);
    QTest::newRow("saveinfo: showint") << "saveinfo"
                                       << "showint" << QRect(141, 95, 122, 15);
    QTest::newRow("saveinfo: Label10") << "saveinfo"
                                       << "Label10" << QRect(11, 116, 122, 15);
    QTest::newRow("saveinfo: isound") << "saveinfo"
                                      << "isound" << QRect(141, 116, 122, 15);
    QTest::newRow("saveinfo: Label11") << "saveinfo"
                                       << "Label11" << QRect(11, 137, 122, 15);
    QTest::newRow("saveinfo: asound") << "saveinfo"
                                      << "asound" << QRect(141, 137, 122, 15);
    QTest::newRow("saveinfo: Label13") << "saveinfo"
                                       << "Label13" << QRect(11, 158, 122, 15);
    QTest::newRow("saveinfo: lb_top") << "saveinfo"
                                      << "lb_top" << QRect(141, 158, 122, 15);
    QTest::newRow("saveinfo: Label12") << "saveinfo"
                                       << "Label12" << QRect(11, 179, 122, 15);
    QTest::newRow("saveinfo: spos") << "saveinfo"
                                    << "spos" << QRect(141, 179, 122, 15);
    QTest::newRow("saveinfo: Label5") << "saveinfo"
                                      << "Label5" << QRect(11, 200, 122, 15);
    QTest::newRow("saveinfo: auto_change") << "saveinfo"
                                           << "auto_change" << QRect(141, 200, 122, 15);
    QTest::newRow("saveinfo: Label8") << "saveinfo"
                                      << "Label8" << QRect(11, 221, 122, 15);
    QTest::newRow("saveinfo: local_dst") << "saveinfo"
                                         << "local_dst" << QRect(141, 221, 122, 15);
    QTest::newRow("saveinfo: Label9") << "saveinfo"
                                      << "Label9" << QRect(11, 242, 252, 13);
    QTest::newRow("saveinfo: lb_cal") << "saveinfo"
                                      << "lb_cal" << QRect(11, 261, 252, 15);
    QTest::newRow("saveinfo: Label6") << "saveinfo"
                                      << "Label6" << QRect(11, 282, 252, 13);
    // The three buttons fill the same width as the lines above: 80 each with 6 between them gives
    // 11, 97 and 183, ending at 263. Below them 301 + 21 + 11 makes the window's height of 333.
    QTest::newRow("saveinfo: saveyes") << "saveinfo"
                                       << "saveyes" << QRect(11, 301, 80, 21);
    QTest::newRow("saveinfo: saveno") << "saveinfo"
                                      << "saveno" << QRect(97, 301, 80, 21);
    QTest::newRow("saveinfo: cancel") << "saveinfo"
                                      << "cancel" << QRect(183, 301, 80, 21);
    // The notice adds one line of 13 and a gap of 6, so the window grows by 19, from 333 to 352.
    // Only the controls from the notice downwards are listed for this variant.
    QTest::newRow("saveinfo, new colours: the window") << "saveinfo, new colours"
                                                       << "" << QRect(0, 0, 274, 352);
    // The notice takes the place Label6 has without it, 282, and pushes Label6 to 301 and the
    // buttons to 320.
    QTest::newRow("saveinfo, new colours: newcol") << "saveinfo, new colours"
                                                   << "newcol" << QRect(11, 282, 252, 13);
    QTest::newRow("saveinfo, new colours: Label6") << "saveinfo, new colours"
                                                   << "Label6" << QRect(11, 301, 252, 13);
    QTest::newRow("saveinfo, new colours: saveyes") << "saveinfo, new colours"
                                                    << "saveyes" << QRect(11, 320, 80, 21);
    QTest::newRow("saveinfo, new colours: saveno") << "saveinfo, new colours"
                                                   << "saveno" << QRect(97, 320, 80, 21);
    QTest::newRow("saveinfo, new colours: cancel") << "saveinfo, new colours"
                                                   << "cancel" << QRect(183, 320, 80, 21);
    QTest::newRow("td_format: the window") << "td_format"
                                           << "" << QRect(0, 0, 340, 230);
    // The tab widget ends at 11 + 181 = 192; with a gap of 6 the button below starts at 198, and
    // 198 + 21 + 11 gives the window's 230.
    QTest::newRow("td_format: SSTab1") << "td_format"
                                       << "SSTab1" << QRect(11, 11, 318, 181);
    // Controls of different tab pages share places: chk_sec1, Frame1 and Frame4 all start at
    // 22,45. placeIn brings the right page to the front before it measures each of them.
    QTest::newRow("td_format: chk_sec1") << "td_format"
                                         << "chk_sec1" << QRect(22, 45, 296, 19);
    QTest::newRow("td_format: chk_sec_loc") << "td_format"
                                            << "chk_sec_loc" << QRect(22, 70, 296, 19);
    QTest::newRow("td_format: Frame7") << "td_format"
                                       << "Frame7" << QRect(22, 95, 98, 84);
    QTest::newRow("td_format: opt_24") << "td_format"
                                       << "opt_24" << QRect(34, 123, 74, 19);
    QTest::newRow("td_format: opt_12") << "td_format"
                                       << "opt_12" << QRect(34, 148, 74, 19);
    // The three frames of this page stand side by side with 6 between them: 22 + 99 + 6 = 127,
    // then 127 + 97 + 6 = 230, ending at 318. Options sit 12 inside their frame, so they are 24
    // narrower than it, 75 in this one.
    QTest::newRow("td_format: Frame1") << "td_format"
                                       << "Frame1" << QRect(22, 45, 99, 136);
    QTest::newRow("td_format: opt_t0") << "td_format"
                                       << "opt_t0" << QRect(34, 73, 75, 19);
    QTest::newRow("td_format: opt_t1") << "td_format"
                                       << "opt_t1" << QRect(34, 98, 75, 19);
    QTest::newRow("td_format: opt_t2") << "td_format"
                                       << "opt_t2" << QRect(34, 123, 75, 19);
    QTest::newRow("td_format: opt_t3") << "td_format"
                                       << "opt_t3" << QRect(34, 148, 75, 19);
    QTest::newRow("td_format: Frame2") << "td_format"
                                       << "Frame2" << QRect(127, 45, 97, 136);
    QTest::newRow("td_format: opt_d0") << "td_format"
                                       << "opt_d0" << QRect(139, 73, 73, 19);
    QTest::newRow("td_format: opt_d") << "td_format"
                                      << "opt_d" << QRect(139, 98, 73, 19);
    QTest::newRow("td_format: opt_d_no") << "td_format"
                                         << "opt_d_no" << QRect(139, 123, 73, 19);
    QTest::newRow("td_format: Frame3") << "td_format"
                                       << "Frame3" << QRect(230, 45, 88, 136);
    QTest::newRow("td_format: opt_fm0") << "td_format"
                                        << "opt_fm0" << QRect(242, 73, 64, 19);
    QTest::newRow("td_format: opt_fm1") << "td_format"
                                        << "opt_fm1" << QRect(242, 98, 64, 19);
    // Frame4 to Frame6 and their options repeat the rectangles of Frame1 to Frame3; a change of
    // layout in one set shows up as a difference between the two.
    QTest::newRow("td_format: Frame4") << "td_format"
                                       << "Frame4" << QRect(22, 45, 99, 136);
    QTest::newRow("td_format: opt_ts0") << "td_format"
                                        << "opt_ts0" << QRect(34, 73, 75, 19);
    QTest::newRow("td_format: opt_ts1") << "td_format"
                                        << "opt_ts1" << QRect(34, 98, 75, 19);
    QTest::newRow("td_format: opt_ts2") << "td_format"
                                        << "opt_ts2" << QRect(34, 123, 75, 19);
    QTest::newRow("td_format: opt_ts3") << "td_format"
                                        << "opt_ts3" << QRect(34, 148, 75, 19);
    QTest::newRow("td_format: Frame5") << "td_format"
                                       << "Frame5" << QRect(127, 45, 97, 136);
    QTest::newRow("td_format: opt_ds0") << "td_format"
                                        << "opt_ds0" << QRect(139, 73, 73, 19);
    QTest::newRow("td_format: opt_ds") << "td_format"
                                       << "opt_ds" << QRect(139, 98, 73, 19);
    QTest::newRow("td_format: opt_ds_no") << "td_format"
                                          << "opt_ds_no" << QRect(139, 123, 73, 19);
    QTest::newRow("td_format: Frame6") << "td_format"
                                       << "Frame6" << QRect(230, 45, 88, 136);
    QTest::newRow("td_format: opt_fs0") << "td_format"
                                        << "opt_fs0" << QRect(242, 73, 64, 19);
    QTest::newRow("td_format: opt_fs1") << "td_format"
                                        << "opt_fs1" << QRect(242, 98, 64, 19);
    // The button is centred: (340 - 80) / 2 = 130.
    QTest::newRow("td_format: ok_bn") << "td_format"
                                      << "ok_bn" << QRect(130, 198, 80, 21);
}

void DialogPlacesTest::controlsKeepTheirPlaces() {
    // QFETCH finds a column by the variable's name and type, so both must agree with addColumn in
    // the _data slot.
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    StartedWorld world;
    QDialog* shown = openDialog(world.p(), dialog);
    // A failed QVERIFY returns from the test, so placeIn is not reached with a null dialog.
    QVERIFY(shown != nullptr);
    // The comparison is exact: one pixel of difference in place or size fails the row.
    QCOMPARE(placeIn(shown, name), place);
}

void DialogPlacesTest::tabKeepsItsOrder_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("order");
    // The labels take no Tab focus, so only the buttons remain of the whole dialog.
    QTest::newRow("saveinfo") << "saveinfo" << QStringList{"saveyes", "saveno", "cancel"};
    // The tab widget comes first, then the controls page by page, and the button below the pages
    // last. The pages follow the focus chain, not the order of the rows in the places table.
    QTest::newRow("td_format") << "td_format"
                               << QStringList{"SSTab1",      "opt_t0",  "opt_t1",  "opt_t2",
                                              "opt_t3",      "opt_d0",  "opt_d",   "opt_d_no",
                                              "opt_fm0",     "opt_fm1", "opt_ts0", "opt_ts1",
                                              "opt_ts2",     "opt_ts3", "opt_ds0", "opt_ds",
                                              "opt_ds_no",   "opt_fs0", "opt_fs1", "chk_sec1",
                                              "chk_sec_loc", "opt_24",  "opt_12",  "ok_bn"};
}

void DialogPlacesTest::tabKeepsItsOrder() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, order);
    StartedWorld world;
    QDialog* shown = openDialog(world.p(), dialog);
    QVERIFY(shown != nullptr);
    // Whole lists are compared, so an added, missing or unnamed control fails as well as a changed
    // order.
    QCOMPARE(tabOrderOf(shown), order);
}

void DialogPlacesTest::returnPressesTheDefault_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::newRow("save question: Save") << "saveinfo"
                                         << "saveyes";
    QTest::newRow("time format: Done") << "td_format"
                                       << "ok_bn";
}

// Return where the focus is on no button.
void DialogPlacesTest::returnPressesTheDefault() {
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    StartedWorld world;
    QDialog* shown = openDialog(world.p(), dialog);
    QVERIFY(shown != nullptr);
    // The spy has to be connected before the key is pressed, as it counts only signals sent after
    // its creation.
    QSignalSpy pressed(control<QPushButton>(shown, button), &QPushButton::clicked);
    // The key goes to the dialog itself and not to the control with the focus, so it is QDialog's
    // own handling of Return that clicks the default button.
    QTest::keyClick(shown, Qt::Key_Return);
    // Exactly one click: none would mean another default button or no default, two a key handled
    // twice.
    QCOMPARE(pressed.count(), 1);
}

// The window manager draws titles in the desktop's font: where that is large, the save dialog
// widens for the longer of its two titles, "ORVANT: Save Setup", rather than cut it.
void DialogPlacesTest::saveDialogRoomsItsTitle() {
    StartedWorld world;
    // A copy of the font is kept to be put back; the large one is made from it and differs in size
    // only.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSize(20);
    QApplication::setFont(large);
    QDialog* shown = openDialog(world.p(), "saveinfo");
    // The font belongs to the whole application, so it is put back before the first check: a
    // failing check returns at once and would leave the large font to whatever runs next.
    QApplication::setFont(desktop);
    QVERIFY(shown != nullptr);
    // With the usual font the same dialog is 274 wide, as in the places table; the large title
    // font makes it 220 wider.
    QCOMPARE(shown->width(), 494);
}

// The generated main creates the QApplication before any test runs, which widgets and fonts need.
// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(DialogPlacesTest)
#include "test_dialog_places.moc"
