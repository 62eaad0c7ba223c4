// When the tick's readings of the clock count as a jump: local time going back, forward by more
// than the time between readings explains, or the zone's UTC offset changing with it.

#include "core/clock_jump.h"

#include <QTest>

using namespace orvant;

class TestClockJump : public QObject {
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
    void firstReadingAndRestart();
};

void TestClockJump::readings_data() {
    QTest::addColumn<double>("stepSeconds");
    QTest::addColumn<double>("offsetBefore");
    QTest::addColumn<double>("offsetAfter");
    QTest::addColumn<bool>("jump");
    QTest::newRow("next second") << 1.0 << 1.0 << 1.0 << false;
    QTest::newRow("a slow minute") << 75.0 << 1.0 << 1.0 << false;
    QTest::newRow("same reading") << 0.0 << 1.0 << 1.0 << false;
    QTest::newRow("an hour back, zone set back") << -3599.0 << 2.0 << 1.0 << true;
    QTest::newRow("an hour forward, zone set forward") << 3601.0 << 1.0 << 2.0 << true;
    QTest::newRow("a minute back, clock set by hand") << -60.0 << 1.0 << 1.0 << true;
    QTest::newRow("an hour forward, clock set by hand") << 3600.0 << 1.0 << 1.0 << true;
    QTest::newRow("two minutes forward, a stall") << 120.0 << 1.0 << 1.0 << true;
    QTest::newRow("zone changed, local time not") << 1.0 << 0.0 << 1.0 << true;
}

void TestClockJump::readings() {
    QFETCH(double, stepSeconds);
    QFETCH(double, offsetBefore);
    QFETCH(double, offsetAfter);
    QFETCH(bool, jump);
    ClockJumpWatch watch;
    const SerialDate before = makeDateTime(2027, 10, 31, 2, 59, 59);
    QVERIFY(!watch.jumped(before, offsetBefore));
    QCOMPARE(watch.jumped(before + stepSeconds * kSecond, offsetAfter), jump);
    // The jump is taken once; the readings after it go on from there.
    QVERIFY(!watch.jumped(before + (stepSeconds + 1) * kSecond, offsetAfter));
}

void TestClockJump::firstReadingAndRestart() {
    ClockJumpWatch watch;
    const SerialDate t = makeDateTime(2027, 3, 28, 3, 0, 0);
    QVERIFY(!watch.jumped(t, std::nullopt));
    QVERIFY(watch.jumped(t - kHour, std::nullopt));
    watch.restart();
    QVERIFY(!watch.jumped(t + kHour, 5.0));
}

QTEST_APPLESS_MAIN(TestClockJump)
#include "test_clock_jump.moc"
