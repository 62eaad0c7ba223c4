// The clock windows themselves: their sizes, the local clock's lines and panel, dragging by the
// text, and names for screen readers. Driven through the real windows of a started program.

#include "clock_fixture.h"
#include "clocks/clock_visibility.h"
#include "mainwin/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace orvant;
using namespace orvant::test;

namespace {

// Converts twips to device pixels at 15 twips each, the ratio of 1440 twips to 96 pixels per inch.
// std::lround rounds to the nearest pixel instead of cutting off: 7000 twips are 466.67 and become
// 467, while 560 are 37.33 and become 37. Expected places and sizes below go through it, so each
// value is rounded on its own and a sum of rounded parts may differ from a rounded sum.
int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

} // namespace

// Each test builds its own ProgramFixture, and a data-driven test does so again for every row, so
// no setting or window place carries over from one to the next. Qt Test finds the tests through
// the private slots and pairs a slot with its rows by the "_data" suffix, so the two names must
// stay in step.
class ClockWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void separateClockSizes_data();
    void separateClockSizes();
    void smallClocksResizesEveryClock();
    void localClockHeights_data();
    void localClockHeights();
    void localClockLines_data();
    void localClockLines();
    void panelFoldsOutAndIn();
    void panelButtonsWaitForTheirDialogs();
    void dragFollowsTheCursor();
    void rightButtonDoesNotDrag();
    void everyControlHasAName();
};

// Sizes are in twips and fonts in points. Only one label's size is listed, since the window's
// height and the second label's top are worked out from it in the test.
void ClockWindowsTest::separateClockSizes_data() {
    QTest::addColumn<int>("smallClocks");
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<int>("labelHeight");
    QTest::addColumn<double>("points");
    QTest::newRow("normal") << 0 << 2085 << 285 << 9.75;
    QTest::newRow("small") << 1 << 1755 << 255 << 8.25;
}

// The two labels overlap by 10 twips, which makes the window 2 * labelHeight - 10 high. At normal
// size that is 560 twips, or 37 pixels: the time line starts at 275 twips (18 pixels) and is 19
// pixels high, so it ends exactly at the window's lower edge. The small size works out as 16 + 17
// = 33.
void ClockWindowsTest::separateClockSizes() {
    QFETCH(int, smallClocks);
    QFETCH(int, labelWidth);
    QFETCH(int, labelHeight);
    QFETCH(double, points);
    ProgramFixture f;
    // The setting goes in through the callback, so the size is checked as the start gives it, with
    // no check box touched.
    QVERIFY(startWithLayout(f, enable({3}), [&](SlotTable&, Setup& s) {
        s.smallClocks = static_cast<std::int16_t>(smallClocks);
    }));
    SeparateClock* clock = separateClock(*f.program, 3);
    // QVERIFY leaves the test on failure, which keeps the lines below from using a null pointer.
    QVERIFY(clock != nullptr);
    QCOMPARE(clock->objectName(), "clock3");
    QCOMPARE(clock->size(), QSize(px(labelWidth), px(2 * labelHeight - 10)));
    QCOMPARE(control<ClickLabel>(clock, "c_label")->geometry(),
             QRect(0, 0, px(labelWidth), px(labelHeight)));
    QCOMPARE(control<TimeLabel>(clock, "time1")->geometry(),
             QRect(0, px(labelHeight - 10), px(labelWidth), px(labelHeight)));
    QCOMPARE(control<TimeLabel>(clock, "time1")->font().pointSizeF(), points);
    QCOMPARE(control<ClickLabel>(clock, "c_label")->font().pointSizeF(), points);
    QVERIFY(clock->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(clock->windowFlags().testFlag(Qt::Tool));
    // Its place is the stored one.
    QCOMPARE(clock->pos(), QPoint(px(7000), px(3000)));
}

// Switches the size in both directions while the clocks are open. Two separate clocks are needed
// to show that the change reaches more than one window.
void ClockWindowsTest::smallClocksResizesEveryClock() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0, 1, 8})));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    QTest::mouseClick(control<QPushButton>(local, "bn_clocks"), Qt::LeftButton);
    // The clicks below toggle the box, so the test depends on its starting state: were it checked
    // already, the first click would enlarge the clocks.
    QVERIFY(!control<QCheckBox>(local, "chk_small")->isChecked());
    const QPoint place = separateClock(p, 8)->pos();
    // No event loop runs between the click and the checks, so the setting and the windows must
    // have changed by the time click() returns.
    control<QCheckBox>(local, "chk_small")->click();
    QCOMPARE(p.setup.smallClocks, 1);
    for (int n : {1, 8}) {
        // 500 twips are two lines of 255 less the overlap of 10, giving 117 by 33 pixels.
        QCOMPARE(separateClock(p, n)->size(), QSize(px(1755), px(500)));
        QCOMPARE(control<TimeLabel>(separateClock(p, n), "time1")->font().pointSizeF(), 8.25);
    }
    // Resizing must keep the top left corner in place.
    QCOMPARE(separateClock(p, 8)->pos(), place);
    control<QCheckBox>(local, "chk_small")->click();
    QCOMPARE(separateClock(p, 1)->size(), QSize(px(2085), px(560)));
}

// The title line moves the two lines below it down by 270 twips, from 30 to 300. The window grows
// by 270 at normal size but by 265 when small, so its height cannot be had by adding one fixed
// amount.
void ClockWindowsTest::localClockHeights_data() {
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("city");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("linesTop");
    QTest::addColumn<int>("timeLeft");
    QTest::newRow("small, no title") << true << false << 2370 << 290 << 30 << 1330;
    QTest::newRow("normal, no title") << false << false << 2720 << 325 << 30 << 1570;
    QTest::newRow("small, title") << true << true << 2370 << 555 << 300 << 1330;
    QTest::newRow("normal, title") << false << true << 2720 << 595 << 300 << 1570;
}

// Both boxes are set before anything is compared, since width depends on one and height on both.
// After rounding, the normal clock is 181 by 22 pixels without a title and 181 by 40 with one.
void ClockWindowsTest::localClockHeights() {
    QFETCH(bool, small);
    QFETCH(bool, city);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, linesTop);
    QFETCH(int, timeLeft);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0})));
    Program& p = *f.program;
    LocalClock* local = localClock(p);
    QVERIFY(local != nullptr);
    // As the user sets them, so that each box runs its action.
    control<QCheckBox>(local, "chk_small0")->setChecked(small);
    control<QCheckBox>(local, "chk_city")->setChecked(city);
    QCOMPARE(local->size(), QSize(px(width), px(height)));
    // isVisibleTo asks whether the label would show if the clock did, so the result does not hang
    // on the clock itself being on screen.
    QCOMPARE(control<ClickLabel>(local, "c_label")->isVisibleTo(local), city);
    QCOMPARE(control<TimeLabel>(local, "time1")->pos(), QPoint(px(timeLeft), px(linesTop)));
    QCOMPARE(control<ClickLabel>(local, "date1")->pos(), QPoint(px(60), px(linesTop)));
    QCOMPARE(control<TimeLabel>(local, "time1")->font().pointSizeF(), small ? 8.25 : 9.75);
    // The boxes must also write their state to where it is kept: the size to the setup, the title
    // to the layout.
    QCOMPARE(p.setup.smallLocalClock, small ? 1 : 0);
    QCOMPARE(p.layout.localClockCity, city ? 1 : 0);
}

void ClockWindowsTest::localClockLines_data() {
    QTest::addColumn<bool>("gmt");
    QTest::addColumn<bool>("city");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // 14:30 in Berlin on a Wednesday in July is 12:30 GMT.
    QTest::newRow("local with title") << false << true << "Berlin"
                                      << " Wed  15 Jul"
                                      << " 14:30";
    QTest::newRow("local") << false << false << ""
                           << " Wed  15 Jul"
                           << " 14:30";
    // The three blanks at the end are part of the title and are compared too.
    QTest::newRow("GMT with title") << true << true << "Greenwich Mean Time   "
                                    << " Wed  15 Jul"
                                    << " 12:30";
    // With no title to tell GMT from local time, "GMT:" takes the place of the weekday in the date
    // line.
    QTest::newRow("GMT") << true << false << ""
                         << "GMT: 15 Jul"
                         << " 12:30";
}

// Checks the text twice: right after the option is clicked, when it must be up to date without a
// tick, and again after a tick with seconds switched on.
void ClockWindowsTest::localClockLines() {
    QFETCH(bool, gmt);
    QFETCH(bool, city);
    QFETCH(QString, title);
    QFETCH(QString, date);
    QFETCH(QString, time);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0})));
    LocalClock* local = localClock(*f.program);
    // setChecked signals only a change of state, so a row that asks for the state the clock
    // started with checks the text as the start left it.
    control<QCheckBox>(local, "chk_city")->setChecked(city);
    (gmt ? control<QRadioButton>(local, "gmt_opt") : control<QRadioButton>(local, "local_opt"))
        ->click();
    QCOMPARE(f.program->setup.localClockTime, gmt ? LocalClockTime::Gmt : LocalClockTime::Local);
    // Rows without a title hold an empty placeholder here, and the hidden label's text is left
    // unchecked.
    if (city) {
        QCOMPARE(control<ClickLabel>(local, "c_label")->text(), title);
    }
    QCOMPARE(control<ClickLabel>(local, "date1")->text(), date);
    QCOMPARE(control<TimeLabel>(local, "time1")->text(), time);
    // With seconds on, the tick writes the time every second, without the leading blank.
    control<QCheckBox>(local, "chksec")->setChecked(true);
    // The expected ":07" relies on the fixture's time standing at a full minute. mid(1) drops the
    // leading blank, so " 14:30" becomes "14:30:07".
    f.platform.advanceSeconds(7);
    f.tick();
    QCOMPARE(control<TimeLabel>(local, "time1")->text(), time.mid(1) + ":07");
}

// Walks through the panel's states in order, each step starting from the one before. The height
// tells them apart: 595 twips folded in, 4790 with the options, 4850 with the clock list and 4750
// on return from that list.
void ClockWindowsTest::panelFoldsOutAndIn() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, [](LayoutState& l) {
        l.clockShown[0] = 1;
        l.localClockCity = 1;
    }));
    LocalClock* local = localClock(*f.program);
    QCOMPARE(local->height(), px(595));
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QCOMPARE(local->height(), px(4790));
    QVERIFY(control<QFrame>(local, "controlframe")->isVisibleTo(local));
    QVERIFY(!control<QGroupBox>(local, "clockframe")->isVisibleTo(local));
    QCOMPARE(control<QFrame>(local, "controlframe")->y(), px(650));
    // Centred with integer division, so an odd remainder leaves the spare pixel on the right.
    QCOMPARE(control<QFrame>(local, "controlframe")->x(),
             (local->width() - control<QFrame>(local, "controlframe")->width()) / 2);
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QCOMPARE(local->height(), px(595));

    // The panel was folded in again above, so it has to be opened once more before the clock list
    // can be reached from it.
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(local, "bn_clocks"), Qt::LeftButton);
    QCOMPARE(local->height(), px(4850));
    QVERIFY(control<QGroupBox>(local, "clockframe")->isVisibleTo(local));
    QVERIFY(!control<QFrame>(local, "controlframe")->isVisibleTo(local));
    QTest::mouseClick(control<QPushButton>(local, "bn_done"), Qt::LeftButton);
    // Coming back from the clock list gives 4750 twips (317 pixels), not the 4790 (319 pixels) of
    // opening the panel directly.
    QCOMPARE(local->height(), px(4750));
    QVERIFY(control<QFrame>(local, "controlframe")->isVisibleTo(local));
    // "Done" lays the clock out again, which folds the panel in.
    QTest::mouseClick(control<QPushButton>(local, "done"), Qt::LeftButton);
    QCOMPARE(local->height(), px(595));
}

void ClockWindowsTest::panelButtonsWaitForTheirDialogs() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0})));
    Program& p = *f.program;
    // Looks the clock up on every call, so it reads the one in place after the hide and show
    // below, not a pointer taken before them.
    const auto enabled = [&p](const char* button) {
        return control<QPushButton>(localClock(p), QString::fromLatin1(button))->isEnabled();
    };
    // The orchestration answers every request of a clock it is told of.
    QVERIFY(enabled("bn_colors"));
    QVERIFY(enabled("bn_format"));
    QVERIFY(enabled("bn_exit"));
    // A clock whose requests nobody answers cannot offer them.
    QVERIFY(QObject::disconnect(&p.clocks.newWindows, nullptr, nullptr, nullptr));
    // The connections have to be gone before the clock is shown again, so that nobody hears of it
    // and connects to its requests.
    hideClock(p, 0);
    showClock(p, 0);
    QVERIFY(!enabled("bn_colors"));
    QVERIFY(!enabled("bn_format"));
    QVERIFY(!enabled("bn_exit"));
    p.windows.main->clockEntry(1)
        ->trigger(); // any clock switched on or off leaves the local clock as it is
    QVERIFY(!enabled("bn_colors"));
    // Each button follows what is connected to its request.
    LocalClock* local = localClock(p);
    int colours = 0;
    int formats = 0;
    // The button is read straight after the connect, with no event loop between, so connecting
    // alone must enable it. The other two must stay disabled, which shows that each looks at its
    // own signal.
    QObject::connect(local, &LocalClock::clockColorsRequested, [&] { ++colours; });
    QVERIFY(enabled("bn_colors"));
    QVERIFY(!enabled("bn_format"));
    QObject::connect(local, &LocalClock::timeFormatRequested, [&] { ++formats; });
    QVERIFY(enabled("bn_format"));
    QVERIFY(!enabled("bn_exit"));
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(local, "bn_colors"), Qt::LeftButton);
    QCOMPARE(colours, 1);
    // The slot connected above only counts and opens no dialog, so the flag has to come from the
    // clock's own handling of the click.
    QCOMPARE(p.editWindowOpen, true);
    QCOMPARE(local->height(), px(325)); // folded in first
    // The click on the colour button folded the panel in, so it is opened again for the second
    // button.
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(local, "bn_format"), Qt::LeftButton);
    QCOMPARE(formats, 1);
    QCOMPARE(local->height(), px(325));
}

// Runs the same drag on both kinds of window. Cursor places are global, because the label travels
// with the window and a local place would shift under the cursor.
void ClockWindowsTest::dragFollowsTheCursor() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0, 2})));
    Program& p = *f.program;
    // The list's type is spelled out because the two pointers have different types and none could
    // be deduced from them.
    for (QWidget* window : std::initializer_list<QWidget*>{separateClock(p, 2), localClock(p)}) {
        auto* name = window->findChild<ClickLabel*>(QStringLiteral("c_label"));
        auto* time = window->findChild<ClickLabel*>(QStringLiteral("time1"));
        const QPoint start = window->pos();
        const QPoint grip = name->mapToGlobal(QPoint(5, 4));
        // A click without movement leaves the window where it was.
        sendMouse(name, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        sendMouse(name, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(window->pos(), start);
        // Pressed on the name, moved in steps, released over the time line.
        sendMouse(name, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        // One pixel is enough to move the window; no minimum distance applies.
        sendMouse(name, QEvent::MouseMove, grip + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->pos(), start + QPoint(1, 1));
        // The distance counts from the grip, not from the previous step: the window ends at 140,
        // 60 from the start, not at 141, 61.
        sendMouse(name, QEvent::MouseMove, grip + QPoint(140, 60), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->pos(), start + QPoint(140, 60));
        const QPoint overTime = time->mapToGlobal(QPoint(5, 5));
        // The release goes to the label that was pressed, as Qt delivers it while a button is
        // held, although the cursor is over the other one. It also moves the window a last time:
        // for clock 2 the release lies 148, 81 from the start and the grip 5, 4, so the window
        // ends 143, 77 away.
        sendMouse(name, QEvent::MouseButtonRelease, overTime + QPoint(3, -2), Qt::LeftButton,
                  Qt::NoButton);
        {
            // Released over the time line, whose place moved with the window: the window has
            // travelled exactly as far as the cursor.
            const QPoint release = overTime + QPoint(3, -2);
            QCOMPARE(window->pos(), start + (release - grip));
        }
        // The drag moves the window alone; the stored place waits for a save or a hide.
        QCOMPARE(p.layout.clockLeft[static_cast<std::size_t>(window == localClock(p) ? 0 : 2)],
                 window == localClock(p) ? 1000 : 5000);
    }
}

void ClockWindowsTest::rightButtonDoesNotDrag() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({5})));
    SeparateClock* clock = separateClock(*f.program, 5);
    const QPoint start = clock->pos();
    const QPoint grip = control<TimeLabel>(clock, "time1")->mapToGlobal(QPoint(3, 3));
    sendMouse(control<TimeLabel>(clock, "time1"), QEvent::MouseButtonPress, grip, Qt::RightButton,
              Qt::RightButton);
    // A move carries no button of its own; the held one appears only in the last argument, and
    // that is what must not count as a drag.
    sendMouse(control<TimeLabel>(clock, "time1"), QEvent::MouseMove, grip + QPoint(50, 50),
              Qt::NoButton, Qt::RightButton);
    sendMouse(control<TimeLabel>(clock, "time1"), QEvent::MouseButtonRelease, grip + QPoint(50, 50),
              Qt::RightButton, Qt::NoButton);
    QCOMPARE(clock->pos(), start);
    // Nor does a move without a button after a left drag ended.
    sendMouse(control<TimeLabel>(clock, "time1"), QEvent::MouseButtonPress, grip, Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(control<TimeLabel>(clock, "time1"), QEvent::MouseButtonRelease, grip, Qt::LeftButton,
              Qt::NoButton);
    // A drag still open after the release would shift the window by 30 pixels here.
    sendMouse(control<TimeLabel>(clock, "time1"), QEvent::MouseMove, grip + QPoint(30, 0),
              Qt::NoButton, Qt::NoButton);
    QCOMPARE(clock->pos(), start);
}

// Asks every widget for an accessible interface, but demands a name only of windows, frames and
// labels whose object name starts with "xstay". Those names must also differ from each other
// across both windows, since one set collects them all.
void ClockWindowsTest::everyControlHasAName() {
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0, 1})));
    Program& p = *f.program;
    QSet<QString> names;
    QList<QWidget*> widgets{localClock(p), separateClock(p, 1)};
    // The search goes down through all levels, so controls in folded panels are included.
    widgets << localClock(p)->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
        QVERIFY(spoken != nullptr);
        const QString name = spoken->text(QAccessible::Name);
        // QLabel derives from QFrame, so labels have to be taken out or each would count as a
        // frame.
        const bool isFrame =
            qobject_cast<QFrame*>(w) != nullptr && qobject_cast<QLabel*>(w) == nullptr;
        const bool needsName = w->isWindow() || isFrame ||
                               (qobject_cast<QLabel*>(w) != nullptr &&
                                w->objectName().startsWith(QStringLiteral("xstay")));
        if (needsName) {
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName() + " has no name"));
            QVERIFY2(!names.contains(name), qPrintable(w->objectName() + " shares " + name));
            names.insert(name);
        }
    }
}

// QTEST_MAIN creates the application object that widgets need before any test runs.
QTEST_MAIN(ClockWindowsTest)
#include "test_clock_windows.moc"
