// A time label that follows the clock second by second shows, at every moment, the text the
// row's whole pattern makes of that moment: across new minutes, hours and days, with
// half-second moments, offsets that are not whole minutes, and patterns built anew within a
// minute.

#include "mainwin/main_texts.h"
#include "mainwin/shown_time.h"

#include <QTest>

using namespace orvant;

namespace {

// Builds the elements as the program does when its format settings change.
void build(FormatPatterns& patterns, int hourMode, int timeFormat) {
    Setup setup;
    setup.hourMode = hourMode == 0 ? HourClock::Twelve : HourClock::TwentyFour;
    setup.mainTimeFormat = static_cast<std::int16_t>(timeFormat);
    buildPatternElements(patterns, setup);
}

} // namespace

class ShownTimeTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheWholeText_data();
    void followsTheWholeText();
};

void ShownTimeTest::followsTheWholeText_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("step"); // seconds
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("offset"); // the row's, in hours; the local row's is 0
    QTest::addColumn<int>("hourMode");  // 0 shows a/p
    QTest::addColumn<int>("rebuildAt"); // the step before which the patterns are built again
    QTest::addColumn<int>("newHourMode");
    const double beforeMidnight = makeDateTime(2026, 12, 31, 23, 58, 30);
    QTest::newRow("into a new year") << beforeMidnight << 1.0 << 120 << 0.0 << 1 << -1 << 1;
    QTest::newRow("12-hour, noon")
        << makeDateTime(2026, 3, 9, 11, 59, 50) << 1.0 << 30 << 0.0 << 0 << -1 << 0;
    QTest::newRow("half seconds") << beforeMidnight + 0.25 * kSecond << 0.5 << 200 << 0.0 << 1 << -1
                                  << 1;
    QTest::newRow("an offset of odd seconds")
        << beforeMidnight << 1.0 << 100 << (17 * 60 + 33) / 3600.0 << 1 << -1 << 1;
    QTest::newRow("half an hour ahead") << beforeMidnight << 1.0 << 100 << 5.5 << 1 << -1 << 1;
    QTest::newRow("12-hour from the minute's middle")
        << beforeMidnight << 1.0 << 40 << 0.0 << 1 << 10 << 0;
    QTest::newRow("24-hour from the minute's middle")
        << makeDateTime(2026, 6, 1, 15, 20, 5) << 1.0 << 20 << 0.0 << 0 << 7 << 1;
    QTest::newRow("seconds dropped from the minute's middle")
        << makeDateTime(2026, 6, 1, 15, 20, 5) << 1.0 << 20 << 0.0 << 1 << 7 << -1;
}

void ShownTimeTest::followsTheWholeText() {
    QFETCH(double, start);
    QFETCH(double, step);
    QFETCH(int, steps);
    QFETCH(double, offset);
    QFETCH(int, hourMode);
    QFETCH(int, rebuildAt);
    QFETCH(int, newHourMode);
    SlotTable table;
    table.slot[3].currentOffset = offset;
    FormatPatterns patterns;
    build(patterns, hourMode, 2);
    TimeLabel label;
    label.setFixedSize(200, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    for (int i = 0; i < steps; ++i) {
        if (i == rebuildAt) {
            // A pattern without seconds when the new hour mode is -1.
            if (newHourMode < 0) {
                build(patterns, hourMode, 0);
            } else {
                build(patterns, newHourMode, 2);
            }
        }
        const SerialDate now = start + i * step * kSecond;
        const std::string expected = rowTimeText(patterns, table, 3, now);
        showTime(label, patterns, slotTime(table, 3, now),
                 [&] { return rowTimeText(patterns, table, 3, now); });
        QCOMPARE(label.text(), QString::fromStdString(expected));
    }
}

QTEST_MAIN(ShownTimeTest)
#include "test_shown_time.moc"
