// When the tick's readings of the UTC and the monotonic clock show a sleep, and which moments it
// covered: with the system's announcements only an announced sleep counts, in whichever order
// the wake's announcement and its first reading come.

#include "core/sleep_watch.h"

#include <QTest>

using namespace orvant;

namespace {

// Every moment in these tests is this one plus a step, so the expected spans follow from the table
// rows alone.
const SerialDate kEvening = 46000.9; // 21:36 GMT

} // namespace

class TestSleepWatch : public QObject {
    Q_OBJECT
private slots:
    void clocksAlone_data();
    void clocksAlone();
    void announced_data();
    void announced();
    void spansMerge();
    void spanHolds_data();
    void spanHolds();
};

// What counts is how far the UTC step outruns the monotonic one, not the size of either: 75 s on
// both clocks differ by 0 and are no sleep.
void TestSleepWatch::clocksAlone_data() {
    QTest::addColumn<double>("utcStep");
    QTest::addColumn<double>("monotonicStep");
    QTest::addColumn<bool>("slept");
    QTest::newRow("next second") << 1.0 << 1.0 << false;
    QTest::newRow("a clock four times fast") << 4.0 << 1.0 << false;
    QTest::newRow("a busy minute, both clocks") << 75.0 << 75.0 << false;
    // This row and the next close in on the limit from both sides: 60 - 0.5 = 59.5 s is still
    // drift, 62 - 1 = 61 s is a sleep.
    QTest::newRow("a minute's drift") << 60.0 << 0.5 << false;
    QTest::newRow("a sleep just over a minute") << 62.0 << 1.0 << true;
    QTest::newRow("a night asleep") << 9 * 3600.0 << 1.0 << true;
    // The difference is signed: -3600 - 1 = -3601 s is large but negative, so it must not pass for
    // a sleep.
    QTest::newRow("the clock set back") << -3600.0 << 1.0 << false;
    QTest::newRow("monotonic ahead") << 1.0 << 3600.0 << false;
}

void TestSleepWatch::clocksAlone() {
    QFETCH(double, utcStep);
    QFETCH(double, monotonicStep);
    QFETCH(bool, slept);
    SleepWatch watch;
    // The first reading has nothing to be compared with and only sets the base for the next one.
    QVERIFY(!watch.reading(kEvening, 500).has_value());
    const SerialDate after = kEvening + utcStep * kSecond;
    const std::optional<SleepSpan> span = watch.reading(after, 500 + monotonicStep);
    QCOMPARE(span.has_value(), slept);
    // The span that reading() returned is also kept until it is taken, so both must agree on
    // whether there was a sleep.
    QCOMPARE(watch.takeUnrung().has_value(), slept);
    QVERIFY(!watch.takeUnrung().has_value()); // taken once
    if (slept) {
        QCOMPARE(span->asleep, kEvening);
        QCOMPARE(span->awake, after);
    }
    // The next second after is no sleep again.
    QVERIFY(!watch.reading(after + kSecond, 501 + monotonicStep).has_value());
}

void TestSleepWatch::announced_data() {
    QTest::addColumn<bool>("goesToSleep");
    QTest::addColumn<bool>("wakeBeforeReading");
    QTest::addColumn<double>("utcStep");
    QTest::addColumn<bool>("slept");
    QTest::newRow("wake announced, then read") << true << true << 8 * 3600.0 << true;
    QTest::newRow("read, then wake announced") << true << false << 8 * 3600.0 << true;
    // Nothing of the clocks needed: the announcement alone tells.
    QTest::newRow("a short sleep, announced") << true << true << 20.0 << true;
    // By the clocks alone this step would be an eight-hour sleep; once announcements are taken,
    // the jump by itself must give no span.
    QTest::newRow("the clock set forward by hand") << false << false << 8 * 3600.0 << false;
    QTest::newRow("set by hand, a wake without sleep") << false << true << 8 * 3600.0 << false;
}

void TestSleepWatch::announced() {
    QFETCH(bool, goesToSleep);
    QFETCH(bool, wakeBeforeReading);
    QFETCH(double, utcStep);
    QFETCH(bool, slept);
    SleepWatch watch;
    // From here on the watch relies on announcements; the reading below still sees UTC gain up to
    // eight hours against one monotonic second.
    watch.takeAnnouncements();
    QVERIFY(!watch.reading(kEvening, 500).has_value());
    // Lies 0.4 s after the first reading, so that a span starting at the reading can be told from
    // one starting at the announcement.
    const SerialDate asleep = kEvening + 0.4 * kSecond;
    if (goesToSleep) {
        watch.announce(true, asleep);
    }
    const SerialDate awake = kEvening + utcStep * kSecond;
    if (wakeBeforeReading) {
        watch.announce(false, awake);
    }
    std::optional<SleepSpan> span = watch.reading(awake, 501);
    if (!wakeBeforeReading) {
        // The wake comes 0.2 s after the reading that already closed the span, so the span's end
        // stays at that reading.
        watch.announce(false, awake + 0.2 * kSecond);
        // The reading that follows the late announcement finds nothing more.
        QVERIFY(!watch.reading(awake + kSecond, 502).has_value());
    }
    QCOMPARE(span.has_value(), slept);
    if (slept) {
        QCOMPARE(span->asleep, asleep); // from the announcement, not the reading before
        QCOMPARE(span->awake, awake);
    }
}

// Two sleeps with no takeUnrung() between them come out as one span, from the start of the first
// to the end of the second: 21:36 to 00:36, three hours on.
void TestSleepWatch::spansMerge() {
    SleepWatch watch;
    QVERIFY(!watch.reading(kEvening, 0).has_value());
    const SerialDate firstWake = kEvening + kHour;
    QVERIFY(watch.reading(firstWake, 1).has_value());
    const SerialDate secondWake = firstWake + 2 * kHour;
    QVERIFY(watch.reading(secondWake, 2).has_value());
    const std::optional<SleepSpan> unrung = watch.takeUnrung();
    QVERIFY(unrung.has_value());
    QCOMPARE(unrung->asleep, kEvening);
    QCOMPARE(unrung->awake, secondWake);
}

// The rows fix a span as open at its start and closed at its end: 0 s is outside, 3600 s inside.
void TestSleepWatch::spanHolds_data() {
    QTest::addColumn<double>("secondsAfterSleep");
    QTest::addColumn<bool>("holds");
    QTest::newRow("the moment it began") << 0.0 << false;
    QTest::newRow("a second in") << 1.0 << true;
    QTest::newRow("the moment of the wake") << 3600.0 << true;
    QTest::newRow("a second after the wake") << 3601.0 << false;
}

void TestSleepWatch::spanHolds() {
    QFETCH(double, secondsAfterSleep);
    QFETCH(bool, holds);
    // The end is built just as the 3600 s sample is, so that row meets the boundary itself and not
    // a rounding difference.
    const SleepSpan span{kEvening, kEvening + 3600 * kSecond};
    QCOMPARE(span.holds(kEvening + secondsAfterSleep * kSecond), holds);
}

// No application object is made: the tests pass in every time themselves and need no event loop.
QTEST_APPLESS_MAIN(TestSleepWatch)
#include "test_sleep_watch.moc"
