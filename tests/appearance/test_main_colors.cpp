// "Color Setup", driven through the main window's menu and the dialog's own squares and buttons:
// which pair a palette click changes, what the dialog and the main window show (read from the
// widgets against the palette written down once more), the default colours, and the colours in
// the saved configuration.

#include "app/save_setup_dialog.h"
#include "appearance/color_setup_dialog.h"
#include "color_choice_controls.h"
#include "colour_reading.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/setup_changes.h"
#include "support/find_control.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

// The main window's pairs on a new setup, item 0 to 7, text then background.
constexpr int kDefaultPairs[8][2] = {
    {kBlack, kLightGrey}, {kBlack, kLightGrey}, {kYellow, kDarkBlue}, {kGreen, kBlack},
    {kWhite, kDarkCyan},  {kWhite, kDarkCyan},  {kYellow, kDarkCyan}, {kYellow, kDarkCyan}};

// A failed QVERIFY in a helper marks the test as failed but returns from the helper alone, so the
// calling test runs on. The visibility check matters because a user could not click a hidden
// control, while a synthesized event might still be delivered.
void click(QWidget* widget) {
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The dialog's controls by their names.
ClickLabel* itemLabel(const ColorSetupDialog* dialog, int item) {
    // The number is appended to a fixed stem, so item 3 is "setcol3" here and "stext3" for its
    // description.
    return control<ClickLabel>(dialog, QStringLiteral("setcol%1").arg(item));
}

QLabel* itemDescription(const ColorSetupDialog* dialog, int item) {
    return control<QLabel>(dialog, QStringLiteral("stext%1").arg(item));
}

// This frame shows the window background, the back colour of item 0, whichever item is selected.
QWidget* itemFrame(const ColorSetupDialog* dialog) {
    return control(dialog, QStringLiteral("Frame3"));
}

QPushButton* button(const ColorSetupDialog* dialog, const char* name) {
    return control<QPushButton>(dialog, QString::fromLatin1(name));
}

// Returns whatever the window list holds after the menu entry has run: a new dialog, the one
// already open, or null if none was opened. Callers that go on to use the result without a check
// rely on the entry being enabled.
ColorSetupDialog* openFromMenu(Program& p) {
    p.windows.main->mainColoursEntry->trigger();
    return p.windows.colorSetup;
}

// Item `item`, then the text or the background square, then palette square `square`.
void choose(ColorSetupDialog& dialog, int item, bool text, int square) {
    // The order matters: a palette click acts on the item and the target selected at that moment.
    // For example, item 2, text, square 12 turns the default 14 on 1 into 12 on 1. Item and target
    // stay selected afterwards.
    click(itemLabel(&dialog, item));
    click(text ? textSquare(&dialog) : backgroundSquare(&dialog));
    click(paletteSquare(&dialog, square));
}

} // namespace

// Every test starts its own world, so the default pairs are the common starting point and no
// colour carries over from one test to the next.
class MainColorsTest : public QObject {
    Q_OBJECT
private slots:
    void openingShowsEveryPair();
    void reopeningStartsWithBackgroundAndItem0();
    void helpOpensAndCloses();
    void paletteClickChangesTheSelectedPair_data();
    void paletteClickChangesTheSelectedPair();
    void setNewColorsPaintsTheMainWindow();
    void defaultColorsShowInTheDialogOnly();
    void chosenColorsAreSaved();
};

void MainColorsTest::openingShowsEveryPair() {
    StartedWorld s;
    Program& p = s.p();
    QVERIFY(p.windows.main->mainColoursEntry->isEnabled());
    ColorSetupDialog* dialog = openFromMenu(p);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->objectName(), "colors");
    QCOMPARE(dialog->windowTitle(), "Color Setup");
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Not one of the editing windows that keep the interval show and the summer-time watch
    // waiting.
    QCOMPARE(p.editWindowOpen, false);

    for (int i = 0; i < 8; ++i) {
        // The colours are read from the widget itself and compared with the table above, so a
        // dialog that holds the right pairs but paints them wrongly still fails.
        QCOMPARE(colorsOf(itemLabel(dialog, i)),
                 expectedColors(kDefaultPairs[i][0], kDefaultPairs[i][1]));
        // The enabled description marks the selected item. A fresh dialog selects item 0, so the
        // other seven must be disabled.
        QCOMPARE(itemDescription(dialog, i)->isEnabled(), i == 0);
    }
    QCOMPARE(itemLabel(dialog, 2)->text(), "     Location");
    QCOMPARE(itemDescription(dialog, 4)->text(), "Location selected for Icon Display ");
    QCOMPARE(backOf(itemFrame(dialog)), expectedBack(kLightGrey));
    // Square k must show colour k, because the other tests use the number of the square as the
    // index they expect to find in the pair.
    for (int k = 0; k < 16; ++k) {
        QCOMPARE(backOf(paletteSquare(dialog, k)), expectedBack(k));
    }
    QCOMPARE(dialog->selectedItem(), 0);
    // These two squares repeat the pair of the selected item, here item 0 with black on light
    // grey.
    QCOMPARE(backOf(backgroundSquare(dialog)), expectedBack(kLightGrey));
    QCOMPARE(backOf(textSquare(dialog)), expectedBack(kBlack));
    QCOMPARE(targetPrompt(dialog), "Background Color");

    // A second request brings the open dialog forward.
    QCOMPARE(openFromMenu(p), dialog);
}

void MainColorsTest::reopeningStartsWithBackgroundAndItem0() {
    StartedWorld s;
    Program& p = s.p();
    ColorSetupDialog* first = openFromMenu(p);
    // Item and target are both moved away from their starting values; otherwise the checks on the
    // reopened dialog would pass even if nothing had been reset.
    click(itemLabel(first, 3));
    click(textSquare(first));
    // The target is kept in the program and not in the dialog, so closing the window does not by
    // itself reset it. Opening the dialog again has to.
    QCOMPARE(p.paletteTarget, PaletteTarget::Text);
    QCOMPARE(targetPrompt(first), "Text Color");
    QVERIFY(!itemDescription(first, 0)->isEnabled() && itemDescription(first, 3)->isEnabled());
    click(button(first, "done"));
    // qWait also handles deferred deletions, so the closed dialog is gone before its pointer is
    // checked. From here on, first must not be used.
    QTest::qWait(0);
    QVERIFY(p.windows.colorSetup == nullptr);

    ColorSetupDialog* again = openFromMenu(p);
    QVERIFY(again != nullptr);
    QCOMPARE(again->selectedItem(), 0);
    QCOMPARE(p.paletteTarget, PaletteTarget::Background);
    QCOMPARE(targetPrompt(again), "Background Color");
    QVERIFY(itemDescription(again, 0)->isEnabled() && !itemDescription(again, 3)->isEnabled());
}

void MainColorsTest::helpOpensAndCloses() {
    StartedWorld s;
    ColorSetupDialog* dialog = openFromMenu(s.p());
    auto* help = control<QGroupBox>(dialog, QStringLiteral("helpcolor"));
    auto* openHelp = control<ClickLabel>(dialog, QStringLiteral("help"));
    auto* closeHelp = control<ClickLabel>(dialog, QStringLiteral("help2"));
    QVERIFY(!help->isVisible());
    QVERIFY(!closeHelp->isVisible());
    // Taken before the help opens, to show that the help appears within the existing window and
    // does not enlarge it.
    const QSize size = dialog->size();
    click(openHelp);
    QVERIFY(help->isVisible());
    QCOMPARE(help->title(), "HELP");
    QCOMPARE(control<QLabel>(help, QStringLiteral("lab4"))->text(),
             "Done only closes color setup window");
    // The two help labels take turns: the opening one is hidden while the help shows and returns
    // when the help is closed.
    QVERIFY(!openHelp->isVisible());
    QCOMPARE(dialog->size(), size);
    click(closeHelp);
    QVERIFY(!help->isVisible());
    QVERIFY(openHelp->isVisible());
}

// newText and newBack give the whole pair after the click, so the half that was not chosen must
// keep its default. For "time background", item 3 starts as 10 on 0, and square 9 makes it 10 on
// 9. In the refused row, item 0 stays 0 on 7 although square 12 was clicked.
void MainColorsTest::paletteClickChangesTheSelectedPair_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("newText");
    QTest::addColumn<int>("newBack");
    QTest::addColumn<bool>("refused");
    QTest::newRow("window background") << 0 << false << 11 << 0 << 11 << false;
    QTest::newRow("system time text") << 1 << true << 4 << 4 << 7 << false;
    QTest::newRow("location text") << 2 << true << 12 << 12 << 1 << false;
    QTest::newRow("time background") << 3 << false << 9 << 10 << 9 << false;
    QTest::newRow("taskbar time text") << 5 << true << 6 << 6 << 3 << false;
    QTest::newRow("local time background") << 7 << false << 13 << 14 << 13 << false;
    QTest::newRow("window text: none to choose") << 0 << true << 12 << 0 << 7 << true;
}

void MainColorsTest::paletteClickChangesTheSelectedPair() {
    QFETCH(int, item);
    QFETCH(bool, text);
    QFETCH(int, square);
    QFETCH(int, newText);
    QFETCH(int, newBack);
    QFETCH(bool, refused);
    StartedWorld s;
    Program& p = s.p();
    // Read before the dialog opens, as the reference for the last two checks. Row 2 is an ordinary
    // row, neither the local nor the taskbar one.
    const QString rowBefore = colorsOf(p.windows.main->rowNames[2]);
    const QString headerBefore = colorsOf(p.windows.main->localTimeHeader);
    ColorSetupDialog* dialog = openFromMenu(p);
    if (refused) {
        // The message must be announced before the clicks that bring it up, together with the
        // answer it is to get.
        s.f.platform.expectMessage(QStringLiteral("No Textcolor available"), MessageAnswer::Ok);
    }
    choose(*dialog, item, text, square);
    QVERIFY(s.f.platform.allExpectedShown());

    const ColorPair expected{static_cast<PaletteIndex>(newText),
                             static_cast<PaletteIndex>(newBack)};
    // The whole table is checked, so a click that also changes a neighbouring pair fails. In the
    // refused row the expected pair equals the default, which means all eight must be unchanged.
    for (int i = 0; i < 8; ++i) {
        const ColorPair untouched{static_cast<PaletteIndex>(kDefaultPairs[i][0]),
                                  static_cast<PaletteIndex>(kDefaultPairs[i][1])};
        QCOMPARE(p.setup.colorTable[static_cast<std::size_t>(i)], i == item ? expected : untouched);
    }
    QCOMPARE(colorsOf(itemLabel(dialog, item)), expectedColors(newText, newBack));
    QCOMPARE(backOf(backgroundSquare(dialog)), expectedBack(newBack));
    QCOMPARE(backOf(textSquare(dialog)), expectedBack(newText));
    // The frame follows item 0 alone: it turns to 11 in the "window background" row and stays
    // light grey in the others.
    QCOMPARE(backOf(itemFrame(dialog)), expectedBack(item == 0 ? newBack : kLightGrey));
    if (refused) {
        const MessageRequest& shown = s.f.platform.messages().back();
        QCOMPARE(shown.title, "Color Setup");
        QCOMPARE(shown.icon, MessageIcon::Information);
    }
    // A refused click must not count as a change, or the setup would differ from the saved one
    // with nothing new in it.
    QCOMPARE(setupDiffersFromSaved(p), !refused);
    // The main window keeps its colours until "Set New Colors".
    QCOMPARE(p.newMainColors, false);
    QCOMPARE(colorsOf(p.windows.main->rowNames[2]), rowBefore);
    QCOMPARE(colorsOf(p.windows.main->localTimeHeader), headerBefore);
}

void MainColorsTest::setNewColorsPaintsTheMainWindow() {
    StartedWorld s; // Berlin on row 0 is local, New York on row 1 the taskbar row
    Program& p = s.p();
    ColorSetupDialog* dialog = openFromMenu(p);
    // Some items get one half of their pair and item 1 gets both, so the checks below can tell
    // chosen halves from kept ones. Item 5 is left alone as a control.
    choose(*dialog, 0, false, 11); // window background: light cyan
    choose(*dialog, 1, true, 15);  // system time: bright white ...
    choose(*dialog, 1, false, 4);  // ... on red
    choose(*dialog, 2, true, 12);  // ordinary names: light red
    choose(*dialog, 3, false, 8);  // ordinary times on grey
    choose(*dialog, 4, false, 5);  // taskbar name on magenta
    choose(*dialog, 6, false, 13); // local name on light magenta
    choose(*dialog, 7, true, 0);   // local time in black
    click(button(dialog, "bn_newcolors"));
    QCOMPARE(p.newMainColors, true);

    const MainWindow& mainWindow = *p.windows.main;
    QCOMPARE(backOf(mainWindow.centralWidget()), expectedBack(11));
    // Both header clocks are painted with the pair of item 1.
    QCOMPARE(colorsOf(mainWindow.localTimeHeader), expectedColors(15, 4));
    QCOMPARE(colorsOf(mainWindow.gmtTimeHeader), expectedColors(15, 4));
    // Rows 2 to 11 are the ordinary ones. Their names combine the chosen text 12 with the default
    // back 1, their times the default text 10 with the chosen back 8.
    for (int row = 2; row < 12; ++row) {
        QCOMPARE(colorsOf(mainWindow.rowNames[static_cast<std::size_t>(row)]),
                 expectedColors(12, 1));
        QCOMPARE(colorsOf(mainWindow.rowTimes[static_cast<std::size_t>(row)]),
                 expectedColors(10, 8));
    }
    // The local row takes items 6 and 7: the name keeps its text 14 on the new 13, and the time
    // has the new text 0 on its old 3.
    QCOMPARE(colorsOf(mainWindow.rowNames[0]), expectedColors(14, 13));
    QCOMPARE(colorsOf(mainWindow.rowTimes[0]), expectedColors(0, 3));
    // The taskbar row takes items 4 and 5: the name keeps its text 15 on the new 5, and the time
    // still has its default pair, 15 on 3.
    QCOMPARE(colorsOf(mainWindow.rowNames[1]), expectedColors(15, 5));
    QCOMPARE(colorsOf(mainWindow.rowTimes[1]), expectedColors(15, 3));

    // The save dialog notes the new colours.
    p.windows.main->saveSetupEntry->trigger();
    QVERIFY(p.windows.saveDialog != nullptr);
    QVERIFY(control<QLabel>(p.windows.saveDialog, "newcol")->isVisible());
    click(control<QPushButton>(p.windows.saveDialog, "cancel"));
}

void MainColorsTest::defaultColorsShowInTheDialogOnly() {
    StartedWorld s;
    Program& p = s.p();
    ColorSetupDialog* dialog = openFromMenu(p);
    choose(*dialog, 2, true, 12);
    choose(*dialog, 0, false, 11);
    // The main window is painted with non-default colours first; otherwise one could not see
    // whether the defaults had reached it.
    click(button(dialog, "bn_newcolors"));
    // Selects item 2 and the text, so that the return to item 0 and the background further down is
    // a visible change.
    click(itemLabel(dialog, 2));
    click(textSquare(dialog));
    // Makes the changed colours the saved state. The program started with the default pairs, so
    // without this step going back to them would leave no difference for setupDiffersFromSaved to
    // find.
    rememberSavedSetup(p);

    s.f.platform.expectMessage(QStringLiteral("default colors"), MessageAnswer::Ok);
    click(button(dialog, "setdefault"));
    QVERIFY(s.f.platform.allExpectedShown());
    const MessageRequest& shown = s.f.platform.messages().back();
    // The text is compared exactly, including the line feed before each carriage return.
    QCOMPARE(shown.text, "Shows ORVANT's default colors in Color Setup Window only !\n\r\n\r"
                         "To Change ORVANT's Main Window click on Set New Colors");
    QCOMPARE(shown.title, "Color Setup");
    QCOMPARE(shown.icon, MessageIcon::Information);

    for (int i = 0; i < 8; ++i) {
        const auto item = static_cast<std::size_t>(i);
        QCOMPARE(p.setup.colorTable[item].text, kDefaultPairs[i][0]);
        QCOMPARE(p.setup.colorTable[item].back, kDefaultPairs[i][1]);
        QCOMPARE(colorsOf(itemLabel(dialog, i)),
                 expectedColors(kDefaultPairs[i][0], kDefaultPairs[i][1]));
    }
    QCOMPARE(backOf(itemFrame(dialog)), expectedBack(kLightGrey));
    QCOMPARE(dialog->selectedItem(), 0);
    QCOMPARE(targetPrompt(dialog), "Background Color");
    QVERIFY(setupDiffersFromSaved(p));
    // The main window keeps the colours last set.
    QCOMPARE(colorsOf(p.windows.main->rowNames[3]), expectedColors(12, 1));
    QCOMPARE(backOf(p.windows.main->centralWidget()), expectedBack(11));
    // The defaults reach the main window only through this button: row 3 goes from 12 on 1 back to
    // 14 on 1, and the window from 11 to light grey.
    click(button(dialog, "bn_newcolors"));
    QCOMPARE(colorsOf(p.windows.main->rowNames[3]), expectedColors(14, 1));
    QCOMPARE(backOf(p.windows.main->centralWidget()), expectedBack(kLightGrey));
}

void MainColorsTest::chosenColorsAreSaved() {
    StartedWorld s;
    Program& p = s.p();
    ColorSetupDialog* dialog = openFromMenu(p);
    choose(*dialog, 2, true, 12);
    choose(*dialog, 3, false, 9);
    click(button(dialog, "done")); // the pairs stay chosen; quitting asks to save them
    QTest::qWait(0);
    QVERIFY(setupDiffersFromSaved(p));
    p.windows.main->quitEntry->trigger();
    QVERIFY(p.windows.saveDialog != nullptr);
    click(control<QPushButton>(p.windows.saveDialog, "saveyes"));
    // Saving must let the quitting go ahead, and ask the platform for the end exactly once.
    QCOMPARE(s.f.platform.endRequests(), 1);

    // Lines 25 to 32 of the file are the pairs of items 0 to 7, text first.
    const QStringList lines =
        QString::fromStdString(s.f.readDataFile(kConfigFileName)).split(QStringLiteral("\r\n"));
    // QList::at() requires a valid index, so a short file must fail here before the lines are
    // read.
    QVERIFY(lines.size() >= 35);
    // The index counts from 0, so the pair of item i is at 24 + i: item 2 at 26 and item 3 at 27.
    // Index 24 shows that the untouched item 0 is written with its default pair.
    QCOMPARE(lines.at(26), "12,1");
    QCOMPARE(lines.at(27), "10,9");
    QCOMPARE(lines.at(24), "0,7");

    // A second program on the same data directory stands for a restart. The assignment destroys
    // the first one, so p and dialog must not be used below.
    s.f.program = std::make_unique<Program>(s.f.platform, s.f.dir.path());
    QVERIFY(s.f.start());
    // The saved pairs must show right after the start, without opening the dialog or pressing "Set
    // New Colors".
    QCOMPARE(colorsOf(s.f.program->windows.main->rowNames[2]), expectedColors(12, 1));
    QCOMPARE(colorsOf(s.f.program->windows.main->rowTimes[2]), expectedColors(10, 9));
}

QTEST_MAIN(MainColorsTest)
#include "test_main_colors.moc"
