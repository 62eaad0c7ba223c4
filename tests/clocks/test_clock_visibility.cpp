// Which clocks are on screen, where they stand and which stay on top: the Clocks menu, "Enable
// Clocks", Arrange, the stay-on-top marks, the windows shown only when on top, and the places
// that survive a restart through the layout file.

#include "app/window_layout.h"
#include "clock_fixture.h"
#include "clocks/clock_top.h"
#include "clocks/clock_visibility.h"
#include "mainwin/main_window.h"
#include "storage/config_file.h"
#include "storage/setup_changes.h"
#include "widgets/screen_place.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace orvant;
using namespace orvant::test;

namespace {

// Layout places are in twips, 15 to a pixel, and go to the nearest pixel: 100 gives 7, 5500 gives
// 367 and -600 gives -40.
int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Reads the flag from the window itself, so a mark that is stored in the layout but never applied
// is noticed.
bool staysOnTop(const QWidget* w) {
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

// Apart from offScreenPlaces, which calls one function on plain rectangles, each test starts a
// program of its own and shares nothing with the others.
class ClockVisibilityTest : public QObject {
    Q_OBJECT
private slots:
    void menuEntrySwitchesClock();
    void enableClocksLabelSwitchesClock();
    void arrangePlacesWindows();
    void stayOnTopMarks();
    void topOnlyMode();
    void unloadHidesLocalClock();
    void offScreenPlaces_data();
    void offScreenPlaces();
    void offScreenClockComesOntoTheScreen();
    void exitSavesAndRestartRestores();
    void startUpShowsEnabledClocksUnchanged();
    void doubleClickOnMainTimeShowsLocalClock_data();
    void doubleClickOnMainTimeShowsLocalClock();
};

// Takes one clock through on, dragged, off and on again, and checks the menu mark, the layout and
// the window at each change.
void ClockVisibilityTest::menuEntrySwitchesClock() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, {}));
    Program& p = *f.program;
    QAction* entry = p.windows.main->clockEntry(4);
    QVERIFY(entry->isEnabled());
    QVERIFY(!entry->isChecked());
    entry->trigger();
    // A QPointer turns null when its object is destroyed, which is how the end of the window is
    // seen further down.
    QPointer<SeparateClock> clock = separateClock(p, 4);
    QVERIFY(clock != nullptr && clock->isVisible());
    QVERIFY(entry->isChecked());
    QCOMPARE(p.layout.clockShown[4], 1);
    QVERIFY(setupDiffersFromSaved(p));
    // (600, 200) in pixels.
    QCOMPARE(clock->pos(), QPoint(px(9000), px(3000)));
    // Dragged, hidden, shown again: back where it was dragged to.
    clock->move(clock->pos() + QPoint(33, 21));
    // Switching off has to store the place first, since the window that knows it is about to go.
    entry->trigger();
    QVERIFY(!entry->isChecked());
    QCOMPARE(p.layout.clockShown[4], 0);
    // The table of windows lets go of the clock at once, but the object itself lives until pending
    // deletions are run.
    QVERIFY(p.windows.clocks[4] == nullptr);
    deleteHidden();
    QVERIFY(clock == nullptr); // destroyed
    // 633 pixels are 9495 twips and 221 pixels are 3315: the place is stored from the window's
    // pixels, 15 twips each.
    QCOMPARE(p.layout.clockLeft[4], (px(9000) + 33) * 15);
    QCOMPARE(p.layout.clockTop[4], (px(3000) + 21) * 15);
    entry->trigger();
    QCOMPARE(separateClock(p, 4)->pos(), QPoint(px(9000) + 33, px(3000) + 21));
    QCOMPARE(control<ClickLabel>(separateClock(p, 4), "c_label")->text(), "Greenwich");
}

// The names in the local clock's panel are switches like the menu entries, and either way must
// leave panel, menu and windows agreeing.
void ClockVisibilityTest::enableClocksLabelSwitchesClock() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0, 6})));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    // The panel has to be folded out and its list of clocks opened before the labels can be
    // clicked.
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(local, "bn_clocks"), Qt::LeftButton);
    QCOMPARE(control<ClickLabel>(local, "sclocks2")->text(), "Tokyo");
    QVERIFY(local->clockMarkedEnabled(6));
    QVERIFY(!local->clockMarkedEnabled(2));
    // Grey marks a clock that is off, black one that is on.
    QCOMPARE(control<ClickLabel>(local, "sclocks2")->palette().color(QPalette::WindowText),
             QColor(0x80, 0x80, 0x80));
    QTest::mouseClick(control<ClickLabel>(local, "sclocks2"), Qt::LeftButton);
    QVERIFY(local->clockMarkedEnabled(2));
    QCOMPARE(control<ClickLabel>(local, "sclocks2")->palette().color(QPalette::WindowText),
             QColor(0, 0, 0));
    QVERIFY(separateClock(p, 2) != nullptr && separateClock(p, 2)->isVisible());
    QVERIFY(p.windows.main->clockEntry(2)->isChecked());
    QCOMPARE(control<ClickLabel>(separateClock(p, 2), "c_label")->text(), "Tokyo");
    // Dragged before it is switched off, to see that this way of closing stores the place as the
    // menu does.
    const QPoint dragged = separateClock(p, 6)->pos() + QPoint(-7, 12);
    separateClock(p, 6)->move(dragged);
    QTest::mouseClick(control<ClickLabel>(local, "sclocks6"), Qt::LeftButton);
    QVERIFY(!local->clockMarkedEnabled(6));
    QVERIFY(p.windows.clocks[6] == nullptr);
    QVERIFY(!p.windows.main->clockEntry(6)->isChecked());
    QCOMPARE(p.layout.clockLeft[6], dragged.x() * 15);
}

// Arrange moves only the windows on screen. Clock 4 is off here and must keep its stored place.
void ClockVisibilityTest::arrangePlacesWindows() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0, 1, 8})));
    Program& p = *f.program;
    p.windows.main->arrangeEntry->trigger();
    // In pixels: clock 8 at (7, 367), clock 1 at (7, 87), the local clock at (433, 3) and the main
    // window at (157, 87).
    QCOMPARE(separateClock(p, 8)->pos(), QPoint(px(100), px(5500)));
    QCOMPARE(separateClock(p, 1)->pos(), QPoint(px(100), px(1300)));
    QCOMPARE(localClock(p)->pos(), QPoint(px(6500), px(50)));
    QCOMPARE(p.windows.main->pos(), QPoint(px(2350), px(1300)));
    QCOMPARE(p.windows.main->size(), QSize(px(4000), px(4725)));
    // Arrange also puts the local clock on top, and the check box, the stored mark and the
    // window's flag must all say so.
    QVERIFY(control<QCheckBox>(localClock(p), "staytop1")->isChecked());
    QCOMPARE(p.layout.stayOnTop[0], 1);
    QVERIFY(staysOnTop(localClock(p)));
    // A disabled clock keeps its stored place and comes back there.
    QCOMPARE(p.layout.clockLeft[4], 9000);
    p.windows.main->clockEntry(4)->trigger();
    QCOMPARE(separateClock(p, 4)->pos(), QPoint(px(9000), px(3000)));
    // Saving takes the arranged places of the enabled clocks.
    QVERIFY(saveLayout(p));
    // Saving reads the place back from the window, so 5500 twips return as 367 * 15 = 5505 and 100
    // as 7 * 15 = 105.
    QCOMPARE(p.layout.clockTop[8], 5505); // 367 pixels
    QCOMPARE(p.layout.clockLeft[8], 105); // the nearest whole pixel, 7 of 15 twips
}

// Marks 0 to 8 belong to the clocks and the tenth, kMainWindowTopIndex, to the main window.
void ClockVisibilityTest::stayOnTopMarks() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, [](LayoutState& l) {
        l.clockShown = {1, 1, 1, 0, 0, 0, 0, 0, 0};
        l.stayOnTop = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    }));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    QVERIFY(!staysOnTop(local));
    QVERIFY(staysOnTop(separateClock(p, 1)));
    QVERIFY(!staysOnTop(separateClock(p, 2)));
    QVERIFY(!staysOnTop(p.windows.main));
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(local, "bn_clocks"), Qt::LeftButton);
    QCOMPARE(control<ClickLabel>(local, "xstay1")->text(), "X");
    QCOMPARE(control<ClickLabel>(local, "xstay2")->text(), "");
    // Qt hides a window when its flags change, and it has to be shown again. The geometry is kept
    // here to see that the clock comes back at the same place and size.
    const QRect before = separateClock(p, 2)->geometry();
    QTest::mouseClick(control<ClickLabel>(local, "xstay2"), Qt::LeftButton);
    QCOMPARE(control<ClickLabel>(local, "xstay2")->text(), "X");
    QCOMPARE(p.layout.stayOnTop[2], 1);
    QVERIFY(staysOnTop(separateClock(p, 2)));
    QCOMPARE(separateClock(p, 2)->geometry(), before);
    QVERIFY(separateClock(p, 2)->isVisible());
    // Showing the clock again must not take the focus from the window the user is working in.
    QVERIFY(QApplication::activeWindow() != separateClock(p, 2));
    QTest::mouseClick(control<ClickLabel>(local, "xstay9"), Qt::LeftButton); // the main window
    QCOMPARE(p.layout.stayOnTop[kMainWindowTopIndex], 1);
    QVERIFY(staysOnTop(p.windows.main));
    QTest::mouseClick(control<ClickLabel>(local, "xstay1"), Qt::LeftButton);
    QVERIFY(!staysOnTop(separateClock(p, 1)));
    // The local clock is marked by its own check box, while the other windows are marked by labels
    // in its panel.
    control<QCheckBox>(local, "staytop1")->click();
    QCOMPARE(p.layout.stayOnTop[0], 1);
    QVERIFY(staysOnTop(local));
    QVERIFY(local->isVisible());
    // A value that is neither 0 nor 1 leaves the window as it is.
    p.layout.stayOnTop[2] = 5;
    applyStayOnTop(p);
    QVERIFY(staysOnTop(separateClock(p, 2)));
}

// A double click on the local clock's title or date switches between showing all enabled windows
// and only those marked to stay on top. The layout's list of enabled clocks is not touched by it.
void ClockVisibilityTest::topOnlyMode() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, [](LayoutState& l) {
        l.clockShown = {1, 1, 1, 0, 0, 0, 0, 0, 0};
        l.stayOnTop = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        // Shows the title, so that there is a label to double click.
        l.localClockCity = 1;
    }));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    QTest::mouseDClick(control<ClickLabel>(local, "c_label"), Qt::LeftButton);
    QCOMPARE(p.clocks.topOnlyMode, 1);
    // The local clock started unmarked. It is marked on the way in, and so it stays on screen to
    // lead back out.
    QVERIFY(control<QCheckBox>(local, "staytop1")->isChecked());
    QVERIFY(local->isVisible());
    QVERIFY(separateClock(p, 1)->isVisible());
    QVERIFY(!separateClock(p, 2)->isVisible());
    QVERIFY(!p.windows.main->isVisible());
    QCOMPARE(p.layout.clockShown[2], 1); // hidden, still enabled
    QTest::mouseDClick(control<ClickLabel>(local, "date1"), Qt::LeftButton);
    QCOMPARE(p.clocks.topOnlyMode, 0);
    QVERIFY(separateClock(p, 2)->isVisible());
    QVERIFY(p.windows.main->isVisible());
}

void ClockVisibilityTest::unloadHidesLocalClock() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0})));
    Program& p = *f.program;
    QPointer<LocalClock> local = localClock(p);
    // Hidden beforehand, so that its being visible later is the work of the close button.
    p.windows.main->hide();
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(local, "bn_close"), Qt::LeftButton);
    QVERIFY(p.windows.main->isVisible());
    QVERIFY(p.windows.main->localTimeHeader->isVisible());
    QCOMPARE(p.layout.clockShown[0], 0);
    QVERIFY(p.windows.clocks[0] == nullptr);
    // Closing forces the minute mark, so the next tick does a minute's work even if no new minute
    // has begun.
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    deleteHidden(); // the window whose button it was goes only now
    QVERIFY(local == nullptr);
    // The tick no longer draws a clock that is gone.
    p.setup.localClockSeconds = 1;
    f.platform.advanceSeconds(1);
    f.tick();
}

void ClockVisibilityTest::offScreenPlaces_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    // Two monitors side by side, the right one lower and smaller.
    QTest::newRow("on the left screen") << QRect(100, 100, 140, 37) << QPoint(100, 100);
    // 80 of the 140 columns are on the screen, more than half, so the window stays.
    QTest::newRow("mostly on, over the right edge")
        << QRect(2800, 500, 140, 37) << QPoint(2800, 500);
    // Only 30 of 140 columns are left, so the window is brought in whole: 2880 - 140 = 2740.
    QTest::newRow("mostly off the right edge") << QRect(2850, 500, 140, 37) << QPoint(2740, 500);
    QTest::newRow("its top strip above the screen")
        << QRect(100, -13, 140, 37) << QPoint(100, 0); // 24 of 37 rows on, the strip 11 of 24
    // Two rows lower than the case before, 13 of the strip's 24 rows are on the screen, and that
    // is enough.
    QTest::newRow("its top strip mostly on") << QRect(100, -11, 140, 37) << QPoint(100, -11);
    // 70 columns lie on either screen, and together they count as wholly visible.
    QTest::newRow("half on each screen") << QRect(1850, 300, 140, 37) << QPoint(1850, 300);
    // The right screen begins at row 200, so 20 of the 37 rows are in the gap and the window moves
    // down to its top edge.
    QTest::newRow("mostly in the gap above the right screen")
        << QRect(2000, 180, 140, 37) << QPoint(2000, 200);
    QTest::newRow("on the right screen") << QRect(2000, 700, 140, 37) << QPoint(2000, 700);
    QTest::newRow("above the right screen") << QRect(2200, 120, 140, 37) << QPoint(2200, 200);
    // Only the column is moved: rows 900 to 936 fit the right screen, which ends at row 999.
    QTest::newRow("far right") << QRect(9000, 900, 140, 37) << QPoint(2880 - 140, 900);
    QTest::newRow("far left and up") << QRect(-5000, -800, 140, 37) << QPoint(0, 0);
    QTest::newRow("below the left screen") << QRect(600, 2500, 140, 37) << QPoint(600, 1080 - 37);
}

void ClockVisibilityTest::offScreenPlaces() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    // The second screen covers columns 1920 to 2879 and rows 200 to 999, which leaves a gap above
    // it and one below.
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 200, 960, 800)};
    QCOMPARE(placeOnScreens(frame, screens), placed);
}

void ClockVisibilityTest::offScreenClockComesOntoTheScreen() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, [](LayoutState& l) {
        l.clockShown = {1, 1, 1, 0, 0, 0, 0, 0, 0};
        // Pixel column 2133, and with the line below row -267, so the clock is lost to the right
        // and above at once.
        l.clockLeft[1] = 32000; // on a monitor that is gone
        l.clockTop[1] = -4000;
        l.clockLeft[2] = -600; // partly off the left edge, still on the screen
        l.clockTop[2] = 300;
    }));
    Program& p = *f.program;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SeparateClock* lost = separateClock(p, 1);
    QVERIFY(screen.contains(lost->geometry()));
    // Brought in just as far as needed: flush with the right edge and with the top.
    QCOMPARE(lost->geometry().right(), screen.right());
    QCOMPARE(lost->y(), screen.top());
    QCOMPARE(separateClock(p, 2)->pos(), QPoint(-40, 20));
    // The place it was brought to is the one saved.
    QVERIFY(saveLayout(p));
    // The -4000 from the layout file is replaced, so the next start has nothing left to bring in.
    QCOMPARE(p.layout.clockTop[1], screen.top() * 15);
}

// Leaves through the exit button, then starts a second program from the two files the first one
// wrote, and compares the two.
void ClockVisibilityTest::exitSavesAndRestartRestores() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0, 3})));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    // Changes taken as saved still reach both files.
    separateClock(p, 3)->move(321, 123);
    local->move(50, 60);
    p.layout.clockTextColor[3] = 14;
    p.layout.clockBackColor[3] = 1;
    p.layout.stayOnTop[3] = 1;
    p.setup.smallClocks = 1;
    // From here the setup counts as unchanged. The exit has to write both files all the same and
    // not ask whether anything differs.
    rememberSavedSetup(p);
    // Kept to show that the exit really wrote the file: smallClocks has changed, so the bytes must
    // differ.
    const std::string configBefore = f.readDataFile(kConfigFileName);
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(local, "bn_exit"), Qt::LeftButton);
    QCOMPARE(f.platform.endRequests(), 1);
    QVERIFY(f.platform.helpCloses() > 0);
    QVERIFY(f.readDataFile(kConfigFileName) != configBefore);

    // A new run on the same folder.
    ProgramFixture again;
    // Both files have to be in the new folder before the program starts, since that is when they
    // are read.
    for (const char* name : {kConfigFileName, kLayoutFileName}) {
        again.writeDataFile(name, f.readDataFile(name));
    }
    again.platform.setNow(2026, 7, 15, 14, 31, 0);
    QVERIFY(again.start());
    Program& q = *again.program;
    QCOMPARE(q.layout.clockShown, p.layout.clockShown);
    QCOMPARE(separateClock(q, 3)->pos(), QPoint(321, 123));
    QCOMPARE(localClock(q)->pos(), QPoint(50, 60));
    QVERIFY(staysOnTop(separateClock(q, 3)));
    // Small clocks are 117 by 33 pixels, so the setup file was read back as well as the layout.
    QCOMPARE(separateClock(q, 3)->size(), QSize(px(1755), px(500)));
    // Colors are stored as numbers: text color 14 comes back as yellow and back color 1 as dark
    // blue.
    QCOMPARE(
        control<TimeLabel>(separateClock(q, 3), "time1")->palette().color(QPalette::WindowText),
        QColor(255, 255, 0));
    QCOMPARE(control<TimeLabel>(separateClock(q, 3), "time1")->palette().color(QPalette::Window),
             QColor(0, 0, 128));
    QVERIFY(q.windows.clocks[5] == nullptr);
    QVERIFY(q.windows.main->clockEntry(3)->isChecked());
    QVERIFY(!q.windows.main->clockEntry(5)->isChecked());
}

// The panel's boxes are set from the settings at the start, and setting them must not act like a
// click by the user, which would change the setup.
void ClockVisibilityTest::startUpShowsEnabledClocksUnchanged() {
    ProgramFixture f;
    QVERIFY(startWithLayout(
        f,
        [](LayoutState& l) {
            l.clockShown = {1, 0, 1, 0, 0, 0, 0, 0, 1};
            l.localClockCity = 1;
            l.stayOnTop[0] = 1;
        },
        [](SlotTable&, Setup& s) {
            s.localClockSeconds = 1;
            s.localClockTime = LocalClockTime::Gmt;
            s.smallLocalClock = 1;
            s.clockBold = 1;
        }));
    Program& p = *f.program;
    // Restoring the panel from the settings is no change of the setup.
    QVERIFY(!setupDiffersFromSaved(p));
    LocalClock* local = localClock(p);
    QVERIFY(local->isVisible());
    QVERIFY(control<QCheckBox>(local, "chksec")->isChecked());
    QVERIFY(control<QRadioButton>(local, "gmt_opt")->isChecked());
    QVERIFY(control<QCheckBox>(local, "chk_small0")->isChecked());
    QVERIFY(control<QCheckBox>(local, "staytop1")->isChecked());
    QCOMPARE(control<ClickLabel>(local, "c_label")->text(), "Greenwich Mean Time   ");
    // The small local clock is 158 by 37 pixels.
    QCOMPARE(local->size(), QSize(px(2370), px(555)));
    QVERIFY(control<TimeLabel>(separateClock(p, 2), "time1")->font().bold());
    QVERIFY(separateClock(p, 8)->isVisible());
    // A clock that is not enabled gets no window at all, rather than a hidden one.
    QVERIFY(p.windows.clocks[1] == nullptr);
    QVERIFY(p.windows.main->clockEntry(2)->isChecked() &&
            p.windows.main->clockEntry(8)->isChecked());
    QVERIFY(!p.windows.main->clockEntry(1)->isChecked());
}

void ClockVisibilityTest::doubleClickOnMainTimeShowsLocalClock_data() {
    QTest::addColumn<int>("gmtDisplay");
    QTest::newRow("system time") << 0;
    QTest::newRow("GMT") << 1;
}

// The main window shows its time under one of two headers, depending on gmtDisplay, and a double
// click on either must open the local clock.
void ClockVisibilityTest::doubleClickOnMainTimeShowsLocalClock() {
    QFETCH(int, gmtDisplay);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, {}, [&](SlotTable&, Setup& s) {
        s.gmtDisplay = static_cast<std::int16_t>(gmtDisplay);
    }));
    Program& p = *f.program;
    QVERIFY(p.windows.clocks[0] == nullptr);
    // Takes the header that belongs to the chosen display.
    QTest::mouseDClick(gmtDisplay == 1 ? p.windows.main->gmtTimeHeader
                                       : p.windows.main->localTimeHeader,
                       Qt::LeftButton);
    QVERIFY(localClock(p) != nullptr && localClock(p)->isVisible());
    QCOMPARE(p.layout.clockShown[0], 1);
    QCOMPARE(localClock(p)->pos(), QPoint(px(1000), px(3000)));
    // The local clock starts on Berlin's time even when the main window shows GMT, where it is
    // 12:30.
    QCOMPARE(control<TimeLabel>(localClock(p), "time1")->text(), " 14:30");
    QCOMPARE(p.windows.main->cursor().shape(), Qt::ArrowCursor);
    // The busy state must be given back as often as it was taken, or the wait cursor would stay.
    QCOMPARE(f.platform.busyDepth(), 0);
}

QTEST_MAIN(ClockVisibilityTest)
#include "test_clock_visibility.moc"
