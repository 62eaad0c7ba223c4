#include "core/slot_table.h"
#include "test_clock.h"

#include <QTest>

using namespace orvant;

namespace {

// A northern and a southern window of 2025, as the rule dates give them.
const SerialDate kNorthStart = makeDate(2025, 3, 30);
const SerialDate kNorthEnd = makeDate(2025, 10, 26);
const SerialDate kSouthStart = makeDate(2025, 10, 5);
const SerialDate kSouthEnd = makeDate(2025, 4, 6);

SerialDate at(SerialDate day, int hour, int minute, int second) {
    return day + (hour * 3600 + minute * 60 + second) / 86400.0;
}

QByteArray label(SerialDate date) {
    const CivilDateTime t = splitSerial(date);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute)
        .toLatin1();
}

} // namespace

class TestOffsets : public QObject {
    Q_OBJECT

private slots:
    void localSlot_data();
    void localSlot();
    void otherSlot_data();
    void otherSlot();
    void otherSlotsSeeTheNewLocalOffset();
    void changingTheLocalZoneMovesEveryTime();
};

void TestOffsets::localSlot_data() {
    QTest::addColumn<double>("dstStart");
    QTest::addColumn<double>("dstEnd");
    QTest::addColumn<double>("now");
    QTest::addColumn<int>("localDstNow");
    QTest::addColumn<double>("expected"); // standard 1, summer 2

    const auto north = [](const char* name, SerialDate now, int dstNow, double expected) {
        QTest::addRow("north: %s", name) << kNorthStart << kNorthEnd << now << dstNow << expected;
    };
    north("day before start", at(kNorthStart - 1, 12, 0, 0), 0, 1);
    north("start day 01:59:30", at(kNorthStart, 1, 59, 30), 0, 1);
    north("start day 01:59:55", at(kNorthStart, 1, 59, 55), 0, 2);
    north("midsummer", at(makeDate(2025, 7, 1), 12, 0, 0), 1, 2);
    north("end day 01:30, not set back", at(kNorthEnd, 1, 30, 0), 1, 2);
    north("end day 01:30, dst flag 0", at(kNorthEnd, 1, 30, 0), 0, 2);
    north("end day 02:00:30, not set back", at(kNorthEnd, 2, 0, 30), 1, 2);
    north("end day 02:30, not set back", at(kNorthEnd, 2, 30, 0), 1, 2);
    north("end day 02:30, set back", at(kNorthEnd, 2, 30, 0), 0, 1);
    north("end day 02:59:59, not set back", at(kNorthEnd, 2, 59, 59), 1, 2);
    north("end day 03:00, not set back", at(kNorthEnd, 3, 0, 0), 1, 1);
    north("end day 03:00, set back", at(kNorthEnd, 3, 0, 0), 0, 1);
    north("December", at(makeDate(2025, 12, 20), 2, 30, 0), 1, 1);

    const auto south = [](const char* name, SerialDate now, int dstNow, double expected) {
        QTest::addRow("south: %s", name) << kSouthStart << kSouthEnd << now << dstNow << expected;
    };
    south("new year", makeDate(2025, 1, 1), 0, 2);
    south("end day 01:30", at(kSouthEnd, 1, 30, 0), 0, 2);
    south("end day 02:30, not set back", at(kSouthEnd, 2, 30, 0), 1, 2);
    south("end day 02:30, set back", at(kSouthEnd, 2, 30, 0), 0, 1);
    south("end day 03:00, not set back", at(kSouthEnd, 3, 0, 0), 1, 1);
    south("winter", at(makeDate(2025, 7, 1), 12, 0, 0), 0, 1);
    south("start day 01:59:30", at(kSouthStart, 1, 59, 30), 0, 1);
    south("start day 01:59:55", at(kSouthStart, 1, 59, 55), 0, 2);
    south("end of December", at(makeDate(2025, 12, 31), 23, 59, 59), 0, 2);

    // Both dates 0 take the across-the-year form, in which the start is always reached.
    QTest::newRow("no window: summer offset")
        << 0.0 << 0.0 << at(makeDate(2025, 7, 1), 12, 0, 0) << 0 << 2.0;
    const SerialDate same = makeDate(2025, 6, 1);
    for (SerialDate now : {makeDate(2025, 1, 1), at(same, 1, 0, 0), at(same, 2, 30, 0),
                           at(same, 12, 0, 0), makeDate(2025, 12, 31)}) {
        QTest::addRow("start equals end: %s", label(now).constData())
            << same << same << now << 0 << 2.0;
    }
}

void TestOffsets::localSlot() {
    QFETCH(double, dstStart);
    QFETCH(double, dstEnd);
    QFETCH(double, now);
    QFETCH(int, localDstNow);
    QFETCH(double, expected);

    SlotTable table;
    table.localSlot = 4;
    table.slot[4] = {"Here", 1, 2, dstStart, dstEnd, 0, 0};
    TestClock clock;
    clock.value = now;
    updateOffsets(table, clock, std::int16_t(localDstNow));
    QCOMPARE(table.slot[4].currentOffset, expected);
    QCOMPARE(table.localOffset, expected);
}

void TestOffsets::otherSlot_data() {
    QTest::addColumn<double>("standardOffset");
    QTest::addColumn<double>("summerOffset");
    QTest::addColumn<double>("dstStart");
    QTest::addColumn<double>("dstEnd");
    QTest::addColumn<double>("gmt");
    QTest::addColumn<double>("expected");

    // +1/+2: starts at 02:00 standard time (01:00 GMT), ends at 03:00 summer time (01:00 GMT).
    const auto north = [](const char* name, SerialDate gmt, double expected) {
        QTest::addRow("north: %s", name)
            << 1.0 << 2.0 << kNorthStart << kNorthEnd << gmt << expected;
    };
    north("day before start", at(kNorthStart - 1, 23, 0, 0), 1);
    north("start, 15 s early", at(kNorthStart, 0, 59, 45), 1);
    north("start, 5 s early", at(kNorthStart, 0, 59, 55), 2);
    north("end, 1 s early", at(kNorthEnd, 0, 59, 59), 2);
    north("end, 1 s after", at(kNorthEnd, 1, 0, 1), 1);
    north("winter", at(makeDate(2025, 1, 15), 12, 0, 0), 1);

    // +10/+11: starts at 02:00 standard time (16:00 GMT the day before), ends at 03:00 summer
    // time (16:00 GMT the day before).
    const auto south = [](const char* name, SerialDate gmt, double expected) {
        QTest::addRow("south: %s", name)
            << 10.0 << 11.0 << kSouthStart << kSouthEnd << gmt << expected;
    };
    south("new year", makeDate(2025, 1, 1), 11);
    south("end, 1 s early", at(kSouthEnd - 1, 15, 59, 59), 11);
    south("end, 1 s after", at(kSouthEnd - 1, 16, 0, 1), 10);
    south("winter", at(makeDate(2025, 7, 1), 12, 0, 0), 10);
    south("start, 15 s early", at(kSouthStart - 1, 15, 59, 45), 10);
    south("start, 5 s early", at(kSouthStart - 1, 15, 59, 55), 11);
    south("end of December", at(makeDate(2025, 12, 31), 23, 0, 0), 11);

    const SerialDate midsummer = at(makeDate(2025, 7, 1), 12, 0, 0);
    QTest::newRow("start 0") << 1.0 << 2.0 << 0.0 << kNorthEnd << midsummer << 1.0;
    QTest::newRow("end 0") << 1.0 << 2.0 << kNorthStart << 0.0 << midsummer << 1.0;
    QTest::newRow("start negative") << 1.0 << 2.0 << -5.0 << kNorthEnd << midsummer << 1.0;

    const SerialDate same = makeDate(2025, 6, 1);
    for (SerialDate gmt : {makeDate(2025, 1, 1), at(same - 1, 23, 59, 0), at(same, 0, 30, 0),
                           at(same, 1, 30, 0), at(same, 12, 0, 0), makeDate(2025, 12, 31)}) {
        QTest::addRow("start equals end: %s", label(gmt).constData())
            << 1.0 << 2.0 << same << same << gmt << 2.0;
    }
}

void TestOffsets::otherSlot() {
    QFETCH(double, standardOffset);
    QFETCH(double, summerOffset);
    QFETCH(double, dstStart);
    QFETCH(double, dstEnd);
    QFETCH(double, gmt);
    QFETCH(double, expected);

    // The system clock shows GMT: the local slot is a zone without summer time at offset 0.
    SlotTable table;
    table.localSlot = 0;
    table.slot[0] = {"GMT", 0, 0, 0, 0, 0, 0};
    for (int i : {1, 11, 19}) {
        table.slot[i] = {"There", standardOffset, summerOffset, dstStart, dstEnd, 0, 0};
    }
    TestClock clock;
    clock.value = gmt;
    // The local summer flag has no say over other slots.
    for (std::int16_t localDstNow : {0, 1}) {
        updateOffsets(table, clock, localDstNow);
        for (int i : {1, 11, 19}) {
            QCOMPARE(table.slot[i].currentOffset, expected);
        }
        QCOMPARE(table.localOffset, 0.0);
        QCOMPARE(slotTime(table, 11, gmt), gmt + expected / 24);
    }
}

void TestOffsets::otherSlotsSeeTheNewLocalOffset() {
    // Local +1/+2 and another zone 0/+1 that switch on the same day.
    SlotTable table;
    table.localSlot = 0;
    table.slot[0] = {"Here", 1, 2, kNorthStart, kNorthEnd, 0, 0};
    table.slot[1] = {"There", 0, 1, kNorthStart, kNorthEnd, 0, 0};
    TestClock clock;
    clock.value = at(kNorthStart, 1, 0, 0);
    updateOffsets(table, clock, 0);
    QCOMPARE(table.localOffset, 1.0);
    QCOMPARE(table.slot[1].currentOffset, 0.0);

    // At 03:00 local the local zone is on summer time, so the other zone's standard time is
    // 01:00:10, short of its boundary; judged with the previous local offset it would be
    // 02:00:10, past it.
    clock.value = at(kNorthStart, 3, 0, 0);
    updateOffsets(table, clock, 0);
    QCOMPARE(table.localOffset, 2.0);
    QCOMPARE(table.slot[1].currentOffset, 0.0);
    // One call gives what any number of calls gives, also from a table never computed.
    updateOffsets(table, clock, 0);
    QCOMPARE(table.slot[1].currentOffset, 0.0);
    table.localOffset = 0;
    updateOffsets(table, clock, 0);
    QCOMPARE(table.slot[1].currentOffset, 0.0);
    // An hour later the other zone has reached its own 02:00.
    clock.value = at(kNorthStart, 4, 0, 0);
    updateOffsets(table, clock, 0);
    QCOMPARE(table.slot[1].currentOffset, 1.0);
}

void TestOffsets::changingTheLocalZoneMovesEveryTime() {
    SlotTable table;
    table.slot[0] = {"GMT", 0, 0, 0, 0, 0, 0};
    table.slot[1] = {"Half hour", 5.5, 5.5, 0, 0, 0, 0};
    table.slot[2] = {"Summer", 1, 2, kNorthStart, kNorthEnd, 0, 0};
    table.slot[12] = {"Clock", -9.75, -9.75, 0, 0, 0, 0};
    TestClock clock;
    clock.value = at(makeDate(2025, 7, 1), 12, 0, 0);
    const SerialDate n = clock.value;

    table.localSlot = 0;
    updateOffsets(table, clock, 0);
    std::array<double, kSlotCount> offsets{};
    std::array<SerialDate, kSlotCount> times{};
    for (int i = 0; i < kSlotCount; ++i) {
        offsets[i] = table.slot[i].currentOffset;
        times[i] = slotTime(table, i, n);
    }
    QCOMPARE(offsets[2], 2.0);
    QCOMPARE(gmtNow(table, n), n);

    table.localSlot = 1;
    updateOffsets(table, clock, 0);
    QCOMPARE(table.localOffset, 5.5);
    QCOMPARE(gmtNow(table, n), n - 5.5 / 24);
    QCOMPARE(slotTime(table, 1, n), n);
    for (int i = 0; i < kSlotCount; ++i) {
        QCOMPARE(table.slot[i].currentOffset, offsets[i]);
        QCOMPARE(slotTime(table, i, n), times[i] - 5.5 / 24);
    }
    // 12:00 on the system clock is now 06:30 GMT, 20:45 the day before at -9:45.
    const CivilDateTime clockTime = splitSerial(slotTime(table, 12, n));
    QCOMPARE(clockTime, (CivilDateTime{2025, 6, 30, 20, 45, 0}));
}

QTEST_APPLESS_MAIN(TestOffsets)
#include "test_offsets.moc"
