// When the tick timer wakes: just after each new second of the program's clock, followed again from
// the clock at every wake, also when the clock is set or jumps.

#include "app/tick_wake.h"
#include "mainwin/main_window.h"
#include "support/program_fixture.h"

#include <QTest>
#include <QTimer>
#include <cmath>

using namespace orvant;
using namespace orvant::test;

namespace {

// The fake clock shows the second its moment rounds to: moments are kept here in whole
// milliseconds, and the second shown is worked out from them, not by the program's code.
constexpr long long kBaseSeconds = 46000LL * 86400; // a day in 2025, at midnight

SerialDate atMs(long long ms) {
    return static_cast<double>(kBaseSeconds * 1000 + ms) / 1000.0 * kSecond;
}

int shownSecond(long long ms) {
    const long long day = 86400000LL; // before the base moment too
    return static_cast<int>(((ms + 500 + 10 * day) / 1000) % 60);
}

int textSecond(const QLabel* label) {
    return label->text().right(2).toInt();
}

} // namespace

class TickWakeTest : public QObject {
    Q_OBJECT
private slots:
    void waitUntilWake_data();
    void waitUntilWake();
    void fakeClockSecondStarts_data();
    void fakeClockSecondStarts();
    void everySecondShownOnceAcrossJumps_data();
    void everySecondShownOnceAcrossJumps();
};

void TickWakeTest::waitUntilWake_data() {
    QTest::addColumn<double>("into");
    QTest::addColumn<int>("wait");
    QTest::newRow("a second begins") << 0.0 << 20;
    QTest::newRow("within its margin") << 5.0 << 15;
    QTest::newRow("a millisecond before the margin") << 19.0 << 1;
    QTest::newRow("less than that: on time") << 19.5 << 1000;
    QTest::newRow("at the margin: a second later") << 20.0 << 1000;
    QTest::newRow("just after the margin") << 20.3 << 1000;
    QTest::newRow("mid-second") << 500.0 << 520;
    QTest::newRow("just before the next second") << 999.9 << 20;
    QTest::newRow("a whole second in") << 1000.0 << 20;
    QTest::newRow("a clock that says nothing sensible") << std::nan("") << 1000;
    QTest::newRow("below the second") << -30.0 << 20;
}

void TickWakeTest::waitUntilWake() {
    QFETCH(double, into);
    QFETCH(int, wait);
    QCOMPARE(msUntilWake(into), wait);
}

void TickWakeTest::fakeClockSecondStarts_data() {
    QTest::addColumn<long long>("ms");
    QTest::addColumn<double>("into");
    QTest::newRow("on a whole second") << 7000LL << 500.0;
    QTest::newRow("just before it turns") << 7499LL << 999.0;
    QTest::newRow("just after it turns") << 7501LL << 1.0;
    QTest::newRow("before a whole second") << 6800LL << 300.0;
}

void TickWakeTest::fakeClockSecondStarts() {
    QFETCH(long long, ms);
    QFETCH(double, into);
    FakePlatform clock;
    clock.setNow(atMs(ms));
    QVERIFY2(std::abs(clock.msIntoSecond() - into) < 0.01,
             qPrintable(QString::number(clock.msIntoSecond())));
}

void TickWakeTest::everySecondShownOnceAcrossJumps_data() {
    QTest::addColumn<long long>("startMs");
    QTest::addColumn<long long>("jumpMs");
    QTest::newRow("steady") << 12000LL << 0LL;
    QTest::newRow("started just before a second") << 12480LL << 0LL;
    QTest::newRow("started just after a second") << 12510LL << 0LL;
    QTest::newRow("summer time ends: an hour back") << 12000LL << -3600000LL;
    QTest::newRow("summer time begins: an hour on") << 12300LL << 3600000LL;
    QTest::newRow("set back by less than a second") << 12000LL << -400LL;
    QTest::newRow("set back by a day and a bit") << 12000LL << -86400000LL - 2730LL;
    QTest::newRow("set on by a few seconds") << 12700LL << 2730LL;
}

// Each wake is taken at the moment the tick timer was armed for; the clock jumps once in the
// middle. Every wake finds the clock's second on the rows; without a jump every wake shows the next
// second, none is skipped or shown twice; the wake after a jump already follows the clock.
void TickWakeTest::everySecondShownOnceAcrossJumps() {
    QFETCH(long long, startMs);
    QFETCH(long long, jumpMs);
    ProgramFixture f;
    writeWorldConfig(f, 0, [](SlotTable&, Setup& setup) { setup.mainTimeFormat = 2; });
    long long ms = startMs;
    f.platform.setNow(atMs(ms));
    QVERIFY(f.start());
    Program& p = *f.program;
    QTimer& timer = *p.windows.main->tickTimer;
    const QLabel* row = p.windows.main->rowTimes[0];
    QVERIFY(timer.isSingleShot());
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);

    constexpr int kWakes = 12;
    for (int wake = 0; wake < kWakes; ++wake) {
        QVERIFY(timer.isActive());
        QVERIFY(timer.interval() >= 1 && timer.interval() <= 1000);
        const bool jumped = wake == kWakes / 2 && jumpMs != 0;
        ms += timer.interval() + (jumped ? jumpMs : 0);
        f.platform.setNow(atMs(ms));
        const long workBefore = p.tickWork.second;
        const int secondBefore = textSecond(row);
        wakeTickTimer(p);
        QCOMPARE(textSecond(row), shownSecond(ms));
        if (!jumped && wake > 0) { // the first wake redoes the start-up's second
            QCOMPARE(p.tickWork.second, workBefore + 1);
            QCOMPARE(textSecond(row), (secondBefore + 1) % 60);
        }
        // Shown within the margin of the second's start: the wake was not late.
        const long long intoShown = (ms + 500 + 86400000LL * 10) % 1000;
        QVERIFY2(jumped || intoShown <= kWakeMarginMs, qPrintable(QString::number(intoShown)));
    }
}

QTEST_MAIN(TickWakeTest)
#include "test_tick_wake.moc"
