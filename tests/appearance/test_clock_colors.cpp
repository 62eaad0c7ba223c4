// "Colors Separate Clocks", driven through the main window's menu and the dialog's labels,
// squares and buttons: the clock a palette click changes, what the dialog shows, when the clock
// windows take their colours (the applier's calls are recorded), the text/background choice
// shared with "Color Setup", and the colours in the saved layout file.

#include "app/save_setup_dialog.h"
#include "appearance/clock_colors_dialog.h"
#include "appearance/color_setup_dialog.h"
#include "color_choice_controls.h"
#include "colour_reading.h"
#include "mainwin/main_window.h"
#include "storage/layout_file.h"
#include "storage/setup_changes.h"
#include "support/find_control.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

using namespace orvant;
using namespace orvant::test;

namespace {

// Clicks the centre of the widget, as QTest does when no position is given. QVERIFY returns only
// from this helper, so a hidden widget records a failure and gets no click, while the calling test
// carries on with its next line.
void click(QWidget* widget) {
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The dialog's controls by their names.
ClickLabel* clockLabel(const ClockColorsDialog* dialog, int clock) {
    return control<ClickLabel>(dialog, QStringLiteral("fm_clock%1").arg(clock));
}

QLabel* label(const ClockColorsDialog* dialog, const char* name) {
    return control<QLabel>(dialog, QString::fromLatin1(name));
}

QPushButton* button(const ClockColorsDialog* dialog, const char* name) {
    return control<QPushButton>(dialog, QString::fromLatin1(name));
}

// The preview of the selected clock: its frame, the location and the date and time in it.
QWidget* previewFrame(const ClockColorsDialog* dialog) {
    return control(dialog, QStringLiteral("c_frame"));
}

// The 16-bit little-endian field at `offset` of a file's bytes.
int field(const std::string& bytes, std::size_t offset) {
    // The casts to unsigned char stop a byte of 0x80 or more from being sign-extended, which would
    // fill the upper bits of the OR with ones. Reading past the end throws from at() instead of
    // returning stray memory.
    const auto low = static_cast<unsigned char>(bytes.at(offset));
    const auto high = static_cast<unsigned char>(bytes.at(offset + 1));
    // Narrowing to 16 bits before the signed cast restores negative values: bytes 0C 00 give 12,
    // and FF FF give -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// A started world whose nine clocks have colours of their own: clock i text i, background
// 15 - i.
struct ClockWorld {
    // The member s has already started the program when this body runs, so these colours replace
    // what start-up put in the layout and exist in memory only. Text and background add up to the
    // odd number 15, so no clock has the same number for both and a swapped pair shows up in the
    // checks.
    ClockWorld() {
        for (int i = 0; i < 9; ++i) {
            p().layout.clockTextColor[static_cast<std::size_t>(i)] = static_cast<PaletteIndex>(i);
            p().layout.clockBackColor[static_cast<std::size_t>(i)] =
                static_cast<PaletteIndex>(15 - i);
        }
    }
    Program& p() { return s.p(); }

    // Opens the dialog as the main window's menu entry does, with an applier that records.
    ClockColorsDialog* open() {
        // The applier captures this, so the ClockWorld has to stay alive and at the same address
        // for as long as the dialog can call it. It changes no clock window; it only notes the
        // clock number, in call order.
        return openClockColors(p(), p().windows.main,
                               [this](int clock) { applied.push_back(clock); });
    }

    // Declared before applied and built before the constructor body, which already reaches the
    // program through it.
    StartedWorld s;
    std::vector<int> applied;
};

} // namespace

// Qt Test runs the slots in the order they are declared and calls one once per row of its _data
// partner. Each test builds a world of its own, so no colours or choices carry over from one to
// the next.
class ClockColorsTest : public QObject {
    Q_OBJECT
private slots:
    void menuEntryOpensTheDialog();
    void openingSelectsTheLocalClock();
    void selectingAClockPreviewsIt_data();
    void selectingAClockPreviewsIt();
    void paletteClickIsStoredButNotApplied_data();
    void paletteClickIsStoredButNotApplied();
    void closingAppliesEveryClock_data();
    void closingAppliesEveryClock();
    void textOrBackgroundCarriesOverBetweenTheDialogs();
    void chosenColorsAreSaved();
};

// Works on a plain StartedWorld and goes through the menu entry, so the dialog gets the applier
// the program itself supplies and not the recording one.
void ClockColorsTest::menuEntryOpensTheDialog() {
    StartedWorld s;
    Program& p = s.p();
    QVERIFY(p.windows.main->clockColoursEntry->isEnabled());
    p.windows.main->clockColoursEntry->trigger();
    auto* dialog = p.windows.main->findChild<ClockColorsDialog*>();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->objectName(), "scolors");
    QCOMPARE(dialog->windowTitle(), "Colors Separate Clocks");
    QVERIFY(dialog->isVisible() && dialog->isModal());
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(p.editWindowOpen, true);
    // No clock window exists here: "Done" stores and closes all the same.
    click(paletteSquare(dialog, 12));
    // No clock and no target was chosen before the palette click, so colour 12 goes to the
    // background of clock 0, as the last check shows.
    click(button(dialog, "done"));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(p.editWindowOpen, false);
    QCOMPARE(p.layout.clockBackColor[0], 12);
}

void ClockColorsTest::openingSelectsTheLocalClock() {
    ClockWorld w;
    // Set before the dialog opens, because the prompt checked further down has to take its first
    // value from the program's current choice.
    w.p().paletteTarget = PaletteTarget::Background;
    ClockColorsDialog* dialog = w.open();
    QCOMPARE(dialog->selectedClock(), 0);
    QCOMPARE(label(dialog, "clnummer")->text(), "0");
    QCOMPARE(button(dialog, "setcolors")->text(), "Set Clock 0");
    QCOMPARE(clockLabel(dialog, 0)->text(), " Local");
    QCOMPARE(clockLabel(dialog, 8)->text(), "8");
    QCOMPARE(label(dialog, "ortlabel")->text(), "Berlin");
    QCOMPARE(label(dialog, "displaylabel")->text(), "   Date    Time");
    // The list type is spelled out because the elements are a mix of QLabel and QWidget pointers,
    // from which no common type would be deduced.
    for (QWidget* preview : std::initializer_list<QWidget*>{
             label(dialog, "ortlabel"), label(dialog, "displaylabel"), previewFrame(dialog)}) {
        QCOMPARE(colorsOf(preview), expectedColors(0, 15));
    }
    QCOMPARE(backOf(textSquare(dialog)), expectedBack(0));
    QCOMPARE(backOf(backgroundSquare(dialog)), expectedBack(15));
    // Every clock's label wears its own colours, not just the selected one: clock 8, for example,
    // shows text 8 on background 7.
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(colorsOf(clockLabel(dialog, i)), expectedColors(i, 15 - i));
    }
    for (int k = 0; k < 16; ++k) {
        QCOMPARE(backOf(paletteSquare(dialog, k)), expectedBack(k));
    }
    QCOMPARE(targetPrompt(dialog), "Background Color");
    QVERIFY(w.applied.empty());
}

void ClockColorsTest::selectingAClockPreviewsIt_data() {
    QTest::addColumn<int>("clock");
    QTest::addColumn<QString>("location");
    QTest::newRow("clock 1") << 1 << "Greenwich";
    // A clock's number does not name its location: clock 2 shows the one in slot 13, and clocks 1
    // and 8 both show Greenwich.
    QTest::newRow("clock 2 on slot 13") << 2 << "Tokyo";
    QTest::newRow("clock 8") << 8 << "Greenwich";
    QTest::newRow("back to the local clock") << 0 << "Berlin";
}

void ClockColorsTest::selectingAClockPreviewsIt() {
    QFETCH(int, clock);
    QFETCH(QString, location);
    ClockWorld w;
    ClockColorsDialog* dialog = w.open();
    // Clock 0 is selected on opening, so going to clock 3 first makes the "back to the local
    // clock" row a real change of selection.
    click(clockLabel(dialog, 3));
    click(clockLabel(dialog, clock));
    QCOMPARE(dialog->selectedClock(), clock);
    QCOMPARE(label(dialog, "clnummer")->text(), QString::number(clock));
    QCOMPARE(button(dialog, "setcolors")->text(), QStringLiteral("Set Clock %1").arg(clock));
    QCOMPARE(label(dialog, "ortlabel")->text(), location);
    QCOMPARE(colorsOf(label(dialog, "displaylabel")), expectedColors(clock, 15 - clock));
    QCOMPARE(colorsOf(previewFrame(dialog)), expectedColors(clock, 15 - clock));
    QCOMPARE(backOf(textSquare(dialog)), expectedBack(clock));
    QCOMPARE(backOf(backgroundSquare(dialog)), expectedBack(15 - clock));
}

void ClockColorsTest::paletteClickIsStoredButNotApplied_data() {
    QTest::addColumn<int>("clock");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("square");
    QTest::newRow("clock 5 text light red") << 5 << true << 12;
    QTest::newRow("local clock background light yellow") << 0 << false << 14;
    QTest::newRow("clock 8 text light blue") << 8 << true << 9;
    // Palette number 0 has to count as a colour like the others, not as "nothing chosen".
    QTest::newRow("clock 3 background black") << 3 << false << 0;
}

void ClockColorsTest::paletteClickIsStoredButNotApplied() {
    QFETCH(int, clock);
    QFETCH(bool, text);
    QFETCH(int, square);
    ClockWorld w;
    Program& p = w.p();
    ClockColorsDialog* dialog = w.open();
    click(clockLabel(dialog, clock));
    click(text ? textSquare(dialog) : backgroundSquare(dialog));
    QCOMPARE(targetPrompt(dialog), text ? "Text Color" : "Background Color");
    QCOMPARE(p.paletteTarget, text ? PaletteTarget::Text : PaletteTarget::Background);
    click(paletteSquare(dialog, square));

    // Only the chosen half of the pair moves. Clock 5 with text 12 becomes 12 on 10, and clock 3
    // with background 0 becomes 3 on 0.
    const int newText = text ? square : clock;
    const int newBack = text ? 15 - clock : square;
    // Goes over all nine clocks, so a click that also reached a neighbour's colours or its label
    // would fail here.
    for (int i = 0; i < 9; ++i) {
        const auto at = static_cast<std::size_t>(i);
        QCOMPARE(p.layout.clockTextColor[at], i == clock ? newText : i);
        QCOMPARE(p.layout.clockBackColor[at], i == clock ? newBack : 15 - i);
        QCOMPARE(colorsOf(clockLabel(dialog, i)),
                 i == clock ? expectedColors(newText, newBack) : expectedColors(i, 15 - i));
    }
    QCOMPARE(colorsOf(label(dialog, "ortlabel")), expectedColors(newText, newBack));
    QCOMPARE(colorsOf(label(dialog, "displaylabel")), expectedColors(newText, newBack));
    QCOMPARE(colorsOf(previewFrame(dialog)), expectedColors(newText, newBack));
    QCOMPARE(backOf(text ? textSquare(dialog) : backgroundSquare(dialog)), expectedBack(square));
    // Quitting now asks to save: the colours live in the layout file.
    QVERIFY(setupDiffersFromSaved(p));
    // The clock window itself changes only by the buttons.
    QVERIFY(w.applied.empty());
    click(button(dialog, "setcolors"));
    // The button applies the selected clock alone, exactly once, and leaves the dialog open.
    QCOMPARE(w.applied, std::vector<int>{clock});
    QVERIFY(dialog->isVisible());
}

void ClockColorsTest::closingAppliesEveryClock_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Done") << false;
    QTest::newRow("Escape") << true;
}

void ClockColorsTest::closingAppliesEveryClock() {
    QFETCH(bool, escape);
    ClockWorld w;
    Program& p = w.p();
    // Overwrites whatever start-up left here, so the kForceMinute checked at the end has to come
    // from what happens afterwards.
    p.tick.lastMinute = 7;
    ClockColorsDialog* dialog = w.open();
    QCOMPARE(p.editWindowOpen, true);
    click(clockLabel(dialog, 4));
    click(button(dialog, "setcolors"));
    if (escape) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        click(button(dialog, "done"));
    }
    // The first 4 comes from the "Set Clock 4" button; closing then applies clocks 0 to 8 in
    // order, including 4 again. Done and Escape must give the same list. The parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    QCOMPARE(w.applied, (std::vector<int>{4, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(p.editWindowOpen, false);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
}

// Both dialogs are open at once here. The clock dialog is modal, so "Color Setup" is clicked only
// before it opens and after it has closed.
void ClockColorsTest::textOrBackgroundCarriesOverBetweenTheDialogs() {
    ClockWorld w;
    Program& p = w.p();
    p.windows.main->mainColoursEntry->trigger();
    ColorSetupDialog* mainColors = p.windows.colorSetup;
    QVERIFY(mainColors != nullptr);
    click(textSquare(mainColors));

    // Text chosen in "Color Setup" is the choice here too.
    ClockColorsDialog* dialog = w.open();
    QCOMPARE(targetPrompt(dialog), "Text Color");
    click(paletteSquare(dialog, 12));
    // Clock 0 is selected on opening, so its text goes from 0 to 12 while its background stays at
    // 15.
    QCOMPARE(p.layout.clockTextColor[0], 12);
    QCOMPARE(p.layout.clockBackColor[0], 15);

    // Background chosen here is the choice there after this dialog has closed.
    click(backgroundSquare(dialog));
    click(button(dialog, "done"));
    QCOMPARE(targetPrompt(mainColors), "Background Color");
    click(control<ClickLabel>(mainColors, QStringLiteral("setcol3")));
    click(paletteSquare(mainColors, 9));
    QCOMPARE(p.setup.colorTable[3].back, 9);
    // Had the click still gone to the text, the 9 would have landed here.
    QCOMPARE(p.setup.colorTable[3].text, 10);
}

void ClockColorsTest::chosenColorsAreSaved() {
    ClockWorld w;
    Program& p = w.p();
    p.setup.savePositions = 0; // only the save writes the layout
    ClockColorsDialog* dialog = w.open();
    click(clockLabel(dialog, 5));
    click(textSquare(dialog));
    click(paletteSquare(dialog, 12));
    click(backgroundSquare(dialog));
    click(paletteSquare(dialog, 14));
    click(button(dialog, "done"));
    // Gives the event loop a turn, so that events still pending from the close are handled before
    // quitting begins.
    QTest::qWait(0);

    p.windows.main->quitEntry->trigger();
    QVERIFY(p.windows.saveDialog != nullptr);
    click(control<QPushButton>(p.windows.saveDialog, "saveyes"));
    QCOMPARE(w.s.f.platform.endRequests(), 1);

    // Clock group i begins at byte 80 + 12 i; its text colour at 6, its background at 8.
    const std::string bytes = w.s.f.readDataFile(kLayoutFileName);
    // Nine groups of 12 bytes after the first 80 make 80 + 108 = 188.
    QCOMPARE(bytes.size(), std::size_t{188});
    // Clock 5's group begins at 140, so its text is read at 146 and its background at 148. Clock
    // 4, which was never clicked, must still hold 4 and 15 - 4 = 11.
    QCOMPARE(field(bytes, 80 + 12 * 5 + 6), 12);
    QCOMPARE(field(bytes, 80 + 12 * 5 + 8), 14);
    QCOMPARE(field(bytes, 80 + 12 * 4 + 6), 4);
    QCOMPARE(field(bytes, 80 + 12 * 4 + 8), 11);

    // A second Program on the same directory has to get the colours from the saved file. The
    // assignment destroys the first one along with its windows, so p and dialog must not be used
    // from here on; the checks go through w.s.f.program.
    w.s.f.program = std::make_unique<Program>(w.s.f.platform, w.s.f.dir.path());
    QVERIFY(w.s.f.start());
    QCOMPARE(w.s.f.program->layout.clockTextColor[5], 12);
    QCOMPARE(w.s.f.program->layout.clockBackColor[5], 14);
}

QTEST_MAIN(ClockColorsTest)
#include "test_clock_colors.moc"
