// When the tick's readings of the UTC clock count as a jump: going back, or forward by more than
// the time between readings explains.

#include "core/clock_jump.h"

#include <QTest>

using namespace orvant;

class TestClockJump : public QObject {
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
    void firstReading();
};

void TestClockJump::readings_data() {
    QTest::addColumn<double>("stepSeconds");
    QTest::addColumn<bool>("jump");
    QTest::newRow("next second") << 1.0 << false;
    QTest::newRow("a slow minute") << 75.0 << false;
    QTest::newRow("same reading") << 0.0 << false;
    QTest::newRow("a minute back, clock set by hand") << -60.0 << true;
    QTest::newRow("an hour forward, clock set by hand") << 3600.0 << true;
    QTest::newRow("two minutes forward, a stall") << 120.0 << true;
}

void TestClockJump::readings() {
    QFETCH(double, stepSeconds);
    QFETCH(bool, jump);
    ClockJumpWatch watch;
    const SerialDate before = makeDateTime(2027, 10, 31, 0, 59, 59);
    QVERIFY(!watch.jumped(before));
    QCOMPARE(watch.jumped(before + stepSeconds * kSecond), jump);
    // The jump is taken once; the readings after it go on from there.
    QVERIFY(!watch.jumped(before + (stepSeconds + 1) * kSecond));
}

void TestClockJump::firstReading() {
    ClockJumpWatch watch;
    const SerialDate t = makeDateTime(2027, 3, 28, 1, 0, 0);
    QVERIFY(!watch.jumped(t));
    QVERIFY(watch.jumped(t - kHour));
}

QTEST_APPLESS_MAIN(TestClockJump)
#include "test_clock_jump.moc"
