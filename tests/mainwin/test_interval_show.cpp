// The show interval on the fake clock: which marks chime which file and bring the windows
// forward, a chime that is still sounding, minutes whose work runs twice or not at all, the
// Linux clock set back at the end of summer time, and the menu entries kept with the setup.

#include "app/main_tick.h"
#include "app/setup_saving.h"
#include "mainwin/interval_show.h"
#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "storage/config_file.h"
#include "storage/setup_changes.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using namespace orvant;
using namespace orvant::test;

namespace {

// A started world with stand-ins for the local clock (shown) and clock 2 (made, not shown), and
// a folder of shipped sounds.
struct ChimeWorld {
    explicit ChimeWorld(int interval, int sound) {
        writeWorldConfig(f, 0, [&](SlotTable&, Setup& s) {
            s.showInterval = std::int16_t(interval);
            s.intervalSound = std::int16_t(sound);
        });
        f.platform.setNow(2027, 3, 10, 9, 58, 30);
        if (!f.start()) {
            qFatal("start-up failed");
        }
        QDir(f.dir.path()).mkpath(QStringLiteral("shipped"));
        for (const char* name : {"hour.wav", "quarter.wav"}) {
            QFile file(shippedDir() + QLatin1Char('/') + QLatin1String(name));
            file.open(QIODevice::WriteOnly);
        }
        p().files.shippedSounds = QStringList{shippedDir()};
        for (std::size_t k : {std::size_t(0), std::size_t(2)}) {
            clocks[k] = std::make_unique<QWidget>();
            p().windows.clocks[k] = clocks[k].get();
        }
        p().layout.clockShown[0] = 1;
        f.tick();
    }
    Program& p() { return *f.program; }
    // The tick at a moment, after one a second before it, as the timer's ticks would come.
    void tickAt(int month, int day, int hour, int minute, int second) {
        f.platform.setNow(2027, month, day, hour, minute, second);
        f.platform.advanceSeconds(-1);
        f.tick();
        f.platform.advanceSeconds(1);
        f.tick();
    }
    QString shippedDir() const { return f.dir.filePath(QStringLiteral("shipped")); }
    // Hides the windows, so that a raise shows in their visibility.
    void hideAll() {
        p().windows.main->hide();
        for (auto& clock : clocks) {
            if (clock) {
                clock->hide();
            }
        }
    }
    bool raised() const {
        return f.program->windows.main->isVisible() && clocks[0]->isVisible() &&
               !clocks[2]->isVisible();
    }
    bool untouched() const {
        return !f.program->windows.main->isVisible() && !clocks[0]->isVisible();
    }
    // The file names played since the last call.
    QStringList newWaves() {
        QStringList names;
        const auto& all = f.platform.playedWaves();
        for (std::size_t i = seen; i < all.size(); ++i) {
            names << QFileInfo(all[i]).fileName();
        }
        seen = all.size();
        return names;
    }
    ProgramFixture f;
    std::array<std::unique_ptr<QWidget>, kClockWindowCount> clocks{};
    std::size_t seen = 0;
};

} // namespace

class TestIntervalShow : public QObject {
    Q_OBJECT
private slots:
    void marksOfEachInterval_data();
    void marksOfEachInterval();
    void dataFolderSoundWins();
    void aChimeStillSoundingIsNotOverlapped();
    void minuteWorkRunTwiceShowsOnce();
    void skippedMinuteIsNotCaughtUp();
    void editWindowHoldsTheMark();
    void clockSetBackAtSummerTimeEnd();
    void ticksGoOnWhileAChimeSounds();
    void raiseClocksIgnoresTheMinute();
    void raiseClocksLeavesTheMarkToTheTick();
    void minimisedWindowsComeBack_data();
    void minimisedWindowsComeBack();
    void menuEntriesAreKeptWithTheSetup();
};

void TestIntervalShow::marksOfEachInterval_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("sound");
    QTest::addColumn<QList<int>>("marks"); // minutes of the hour that raise the windows
    QTest::newRow("15 with sound") << 15 << 1 << QList<int>{0, 15, 30, 45};
    QTest::newRow("15 silent") << 15 << 0 << QList<int>{0, 15, 30, 45};
    QTest::newRow("30 with sound") << 30 << 1 << QList<int>{0, 30};
    QTest::newRow("60 with sound") << 60 << 1 << QList<int>{0};
    QTest::newRow("60 silent") << 60 << 0 << QList<int>{0};
    QTest::newRow("off") << 0 << 1 << QList<int>{};
}

void TestIntervalShow::marksOfEachInterval() {
    QFETCH(int, interval);
    QFETCH(int, sound);
    QFETCH(QList<int>, marks);
    ChimeWorld w(interval, sound);
    // Two hours, minute by minute, ticking as the timer does near each new minute.
    for (int minute = 0; minute < 120; ++minute) {
        w.hideAll();
        w.f.platform.setNow(2027, 3, 10, 10 + minute / 60, minute % 60, 0);
        w.f.tick();
        w.f.platform.advanceSeconds(1.5);
        w.f.tick();
        const bool mark = marks.contains(minute % 60);
        const QString at = QStringLiteral("minute %1").arg(minute);
        QVERIFY2(mark ? w.raised() : w.untouched(), qPrintable(at));
        QStringList expected;
        if (mark && sound == 1) {
            expected << (minute % 60 == 0 ? "hour.wav" : "quarter.wav");
        }
        QVERIFY2(w.newWaves() == expected, qPrintable(at));
    }
    if (sound == 1 && interval > 0) {
        QCOMPARE(QFileInfo(w.f.platform.playedWaves().front()).dir(), QDir(w.shippedDir()));
    }
}

void TestIntervalShow::dataFolderSoundWins() {
    ChimeWorld w(15, 1);
    w.f.writeDataFile("quarter.wav", "RIFF");
    w.tickAt(3, 10, 10, 0, 0);
    w.tickAt(3, 10, 10, 15, 0);
    const auto& played = w.f.platform.playedWaves();
    QCOMPARE(int(played.size()), 2);
    QCOMPARE(played[0], QDir(w.shippedDir()).filePath(QStringLiteral("hour.wav")));
    QCOMPARE(played[1], w.f.dir.filePath(QStringLiteral("quarter.wav")));
}

void TestIntervalShow::aChimeStillSoundingIsNotOverlapped() {
    ChimeWorld w(15, 1);
    w.f.platform.holdSounds(true);
    w.tickAt(3, 10, 10, 0, 0);
    QCOMPARE(w.newWaves(), QStringList{"hour.wav"});
    // Fifteen minutes later it still sounds: the windows come forward, no chime joins it.
    w.hideAll();
    w.tickAt(3, 10, 10, 15, 0);
    QVERIFY(w.raised());
    QCOMPARE(w.newWaves(), QStringList{});
    QCOMPARE(w.f.platform.soundsPlaying(), 1);
    QVERIFY(w.f.platform.endSound());
    w.tickAt(3, 10, 10, 30, 0);
    QCOMPARE(w.newWaves(), QStringList{"quarter.wav"});
}

void TestIntervalShow::minuteWorkRunTwiceShowsOnce() {
    ChimeWorld w(15, 1);
    w.tickAt(3, 10, 10, 15, 0);
    QCOMPARE(w.newWaves(), QStringList{"quarter.wav"});
    // A dialog closes and forces the minute's work again.
    w.hideAll();
    const long minuteWork = w.p().tickWork.minute;
    w.p().tick.lastMinute = kForceMinute;
    w.f.platform.setNow(2027, 3, 10, 10, 15, 20);
    w.f.tick();
    QCOMPARE(w.p().tickWork.minute, minuteWork + 1); // the work did run again
    QVERIFY(w.untouched());
    QCOMPARE(w.newWaves(), QStringList{});
    // At midnight the day's work runs the minute's once more.
    w.tickAt(3, 10, 23, 59, 59);
    w.tickAt(3, 11, 0, 0, 0);
    w.tickAt(3, 11, 0, 0, 1);
    QCOMPARE(w.newWaves(), QStringList{"hour.wav"});
}

void TestIntervalShow::skippedMinuteIsNotCaughtUp() {
    ChimeWorld w(15, 1);
    w.tickAt(3, 10, 10, 14, 30);
    w.hideAll();
    w.f.platform.setNow(2027, 3, 10, 10, 16, 10); // the computer slept through 10:15
    w.f.tick();
    QVERIFY(w.untouched());
    QCOMPARE(w.newWaves(), QStringList{});
}

void TestIntervalShow::editWindowHoldsTheMark() {
    ChimeWorld w(30, 1);
    editWindowOpened(w.p());
    w.hideAll();
    w.tickAt(3, 10, 10, 30, 0);
    QVERIFY(w.untouched());
    // Closing it within the minute forces the minute's work: the mark is not made up.
    editWindowClosed(w.p());
    w.p().tick.lastMinute = kForceMinute;
    w.tickAt(3, 10, 10, 30, 40);
    QVERIFY(w.untouched());
    QCOMPARE(w.newWaves(), QStringList{});
    w.tickAt(3, 10, 11, 0, 0);
    QVERIFY(w.raised());
    QCOMPARE(w.newWaves(), QStringList{"hour.wav"});
}

void TestIntervalShow::clockSetBackAtSummerTimeEnd() {
    ChimeWorld w(60, 1);
    // A Linux clock in Berlin on 31 October 2027: 02:59:59 summer time, then 02:00:00 again.
    w.tickAt(10, 31, 2, 0, 0);
    QCOMPARE(w.newWaves(), QStringList{"hour.wav"});
    w.tickAt(10, 31, 2, 59, 59);
    w.hideAll();
    w.f.platform.setNow(2027, 10, 31, 2, 0, 0);
    w.f.tick();
    // The hour really strikes again.
    QVERIFY(w.raised());
    QCOMPARE(w.newWaves(), QStringList{"hour.wav"});
}

void TestIntervalShow::ticksGoOnWhileAChimeSounds() {
    ChimeWorld w(15, 1);
    w.p().setup.mainTimeFormat = 2; // seconds in the rows
    w.f.platform.holdSounds(true);
    w.tickAt(3, 10, 10, 0, 0);
    QCOMPARE(w.f.platform.soundsPlaying(), 1);
    const long seconds = w.p().tickWork.second;
    for (int i = 1; i <= 5; ++i) {
        w.f.platform.advanceSeconds(1);
        w.f.tick();
    }
    QCOMPARE(w.p().tickWork.second, seconds + 5);
    QCOMPARE(w.f.platform.soundsPlaying(), 1); // the chime still sounds
    QVERIFY(w.f.platform.endSound());
    QVERIFY(!w.p().chimes.playing);
}

void TestIntervalShow::raiseClocksIgnoresTheMinute() {
    ChimeWorld w(15, 1);
    editWindowOpened(w.p());
    w.f.platform.setNow(2027, 3, 10, 10, 7, 0);
    w.hideAll();
    raiseClocks(w.p());
    QVERIFY(w.raised());
    QCOMPARE(w.newWaves(), QStringList{});
}

void TestIntervalShow::raiseClocksLeavesTheMarkToTheTick() {
    ChimeWorld w(15, 1);
    w.f.platform.setNow(2027, 3, 10, 10, 15, 0);
    w.hideAll();
    raiseClocks(w.p());
    QVERIFY(w.raised());
    QCOMPARE(w.newWaves(), QStringList{});
    // The tick's minute work in the same minute still makes the mark.
    w.hideAll();
    w.f.tick();
    QVERIFY(w.raised());
    QCOMPARE(w.newWaves(), QStringList{"quarter.wav"});
}

void TestIntervalShow::minimisedWindowsComeBack_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("minute"); // of 05:mm:42, after a minimise at 04:58
    QTest::addColumn<bool>("back");
    QTest::newRow("15, on the hour") << 15 << 0 << true;
    QTest::newRow("15, a quarter past") << 15 << 15 << true;
    QTest::newRow("15, between the marks") << 15 << 7 << false;
    QTest::newRow("60, a quarter past") << 60 << 15 << false;
    QTest::newRow("off, on the hour") << 0 << 0 << false;
}

void TestIntervalShow::minimisedWindowsComeBack() {
    QFETCH(int, interval);
    QFETCH(int, minute);
    QFETCH(bool, back);
    ChimeWorld w(interval, 0);
    MainWindow& mainWindow = *w.p().windows.main;
    w.tickAt(3, 10, 4, 58, 0);
    mainWindow.showMinimized();
    w.clocks[0]->showMinimized();
    QCOMPARE(w.p().layout.mainWindowState, MainWindowState::Minimised);
    w.tickAt(3, 10, 4, 59, 30);
    w.tickAt(3, 10, 5, minute, 42);
    QCOMPARE(!mainWindow.isMinimized(), back);
    QCOMPARE(!w.clocks[0]->isMinimized(), back);
    QCOMPARE(w.p().layout.mainWindowState,
             back ? MainWindowState::Normal : MainWindowState::Minimised);
    if (back) {
        QCOMPARE(mainWindow.windowTitle(), QStringLiteral("ORVANT"));
        QVERIFY(mainWindow.isVisible());
    }
}

void TestIntervalShow::menuEntriesAreKeptWithTheSetup() {
    ChimeWorld w(0, 0);
    MainWindow& mainWindow = *w.p().windows.main;
    QVERIFY(mainWindow.intervalEntries.at(0)->isChecked());
    rememberSavedSetup(w.p());
    mainWindow.intervalEntries.at(15)->trigger();
    QCOMPARE(w.p().setup.showInterval, 15);
    QVERIFY(setupDiffersFromSaved(w.p()));
    mainWindow.intervalEntries.at(15)->trigger(); // choosing it again keeps its mark
    QVERIFY(mainWindow.intervalEntries.at(15)->isChecked());
    for (int minutes : {0, 30, 60}) {
        QVERIFY(!mainWindow.intervalEntries.at(minutes)->isChecked());
    }
    mainWindow.intervalSoundEntry->trigger();
    QCOMPARE(w.p().setup.intervalSound, 1);
    QVERIFY(saveSetupAndLayout(w.p(), SaveOrder::ConfigurationFirst));

    ProgramFixture again;
    again.writeDataFile(kConfigFileName, w.f.readDataFile(kConfigFileName));
    again.platform.setNow(2027, 3, 10, 9, 0, 0);
    QVERIFY(again.start());
    const Program& p = *again.program;
    QCOMPARE(p.setup.showInterval, 15);
    QCOMPARE(p.setup.intervalSound, 1);
    QVERIFY(p.windows.main->intervalEntries.at(15)->isChecked());
    QVERIFY(!p.windows.main->intervalEntries.at(0)->isChecked());
    QVERIFY(p.windows.main->intervalSoundEntry->isChecked());
    QVERIFY(!setupDiffersFromSaved(p));
}

QTEST_MAIN(TestIntervalShow)
#include "test_interval_show.moc"
