// The offsets in force from the UTC clock: every slot, the local row among them, changes in the
// very second of its rule's instant, whatever slot is local.

#include "core/slot_table.h"

#include <QTest>

using namespace orvant;

namespace {

// A northern and a southern window of 2025, as dates a location keeps (no rule moves them).
const SerialDate kNorthStart = makeDate(2025, 3, 30);
const SerialDate kNorthEnd = makeDate(2025, 10, 26);
const SerialDate kSouthStart = makeDate(2025, 10, 5);
const SerialDate kSouthEnd = makeDate(2025, 4, 6);

SerialDate at(SerialDate day, int hour, int minute, int second) {
    return day + (hour * 3600 + minute * 60 + second) / 86400.0;
}

QByteArray label(SerialDate date) {
    const CivilDateTime t = splitSerial(date);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                             t.minute, t.second)
        .toLatin1();
}

} // namespace

class TestOffsets : public QObject {
    Q_OBJECT

private slots:
    void offsetAtGmt_data();
    void offsetAtGmt();
    void offsetsHoldUntilTheNextChange();
    void changingTheLocalZoneMovesEveryTime();
    void aChangedSlotIsWorkedOutAgain();
};

void TestOffsets::offsetAtGmt_data() {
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
    north("start, 1 s early", at(kNorthStart, 0, 59, 59), 1);
    north("start, to the second", at(kNorthStart, 1, 0, 0), 2);
    north("end, 1 s early", at(kNorthEnd, 0, 59, 59), 2);
    north("end, to the second", at(kNorthEnd, 1, 0, 0), 1);
    north("winter", at(makeDate(2025, 1, 15), 12, 0, 0), 1);

    // +10/+11: starts at 02:00 standard time (16:00 GMT the day before), ends at 03:00 summer
    // time (16:00 GMT the day before).
    const auto south = [](const char* name, SerialDate gmt, double expected) {
        QTest::addRow("south: %s", name)
            << 10.0 << 11.0 << kSouthStart << kSouthEnd << gmt << expected;
    };
    south("new year", makeDate(2025, 1, 1), 11);
    south("end, 1 s early", at(kSouthEnd - 1, 15, 59, 59), 11);
    south("end, to the second", at(kSouthEnd - 1, 16, 0, 0), 10);
    south("winter", at(makeDate(2025, 7, 1), 12, 0, 0), 10);
    south("start, 1 s early", at(kSouthStart - 1, 15, 59, 59), 10);
    south("start, to the second", at(kSouthStart - 1, 16, 0, 0), 11);
    south("end of December", at(makeDate(2025, 12, 31), 23, 0, 0), 11);

    // A half-hour zone: +5:30/+6:30 changes at 02:00 standard time, 20:30 GMT the day before.
    QTest::newRow("half hour, 1 s early")
        << 5.5 << 6.5 << kNorthStart << kNorthEnd << at(kNorthStart - 1, 20, 29, 59) << 5.5;
    QTest::newRow("half hour, to the second")
        << 5.5 << 6.5 << kNorthStart << kNorthEnd << at(kNorthStart - 1, 20, 30, 0) << 6.5;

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

void TestOffsets::offsetAtGmt() {
    QFETCH(double, standardOffset);
    QFETCH(double, summerOffset);
    QFETCH(double, dstStart);
    QFETCH(double, dstEnd);
    QFETCH(double, gmt);
    QFETCH(double, expected);

    // The same location on rows and clocks, once as the local row and once beside a local row
    // on GMT and once beside one on a half hour: each slot changes at its own instant.
    for (int local : {0, 1, 2}) {
        SlotTable table;
        table.localSlot = static_cast<std::int16_t>(local);
        table.slot[0] = {"GMT", 0, 0, 0, 0, 0, 0};
        table.slot[2] = {"Kolkata", 5.5, 5.5, 0, 0, 0, 0};
        for (int i : {1, 11, 19}) {
            table.slot[i] = {"There", standardOffset, summerOffset, dstStart, dstEnd, 0, 0};
        }
        updateOffsets(table, gmt, {});
        for (int i : {1, 11, 19}) {
            QCOMPARE(table.slot[i].currentOffset, expected);
        }
        const SerialDate now = systemTimeAt(table, gmt);
        QCOMPARE(gmtNow(table, now), gmt);
        QVERIFY(std::fabs(slotTime(table, 11, now) - (gmt + expected / 24)) < 1e-3 * kSecond);
    }
}

void TestOffsets::offsetsHoldUntilTheNextChange() {
    SlotTable table;
    table.slot[0] = {"Here", 1, 2, kNorthStart, kNorthEnd, 0, 0};
    table.slot[5] = {"Half hour", 5.5, 6.5, kNorthStart, kNorthEnd, 0, 0};
    const SerialDate evening = at(kNorthStart - 1, 18, 0, 0);
    updateOffsets(table, evening, {});
    // The half-hour zone changes first, at 20:30 GMT; the tick knows it without asking again.
    QVERIFY(offsetsHoldAt(table, at(kNorthStart - 1, 20, 29, 59)));
    QVERIFY(!offsetsHoldAt(table, at(kNorthStart - 1, 20, 30, 0)));
    // A clock set back past the last change leaves the stretch too.
    QVERIFY(!offsetsHoldAt(table, at(kNorthEnd - 300, 0, 0, 0)));

    updateOffsets(table, at(kNorthStart - 1, 20, 30, 0), {});
    QCOMPARE(table.slot[5].currentOffset, 6.5);
    QCOMPARE(table.slot[0].currentOffset, 1.0);
    QVERIFY(offsetsHoldAt(table, at(kNorthStart, 0, 59, 59)));
    QVERIFY(!offsetsHoldAt(table, at(kNorthStart, 1, 0, 0)));
}

void TestOffsets::changingTheLocalZoneMovesEveryTime() {
    SlotTable table;
    table.slot[0] = {"GMT", 0, 0, 0, 0, 0, 0};
    table.slot[1] = {"Half hour", 5.5, 5.5, 0, 0, 0, 0};
    table.slot[2] = {"Summer", 1, 2, kNorthStart, kNorthEnd, 0, 0};
    table.slot[12] = {"Clock", -9.75, -9.75, 0, 0, 0, 0};
    const SerialDate gmt = at(makeDate(2025, 7, 1), 12, 0, 0);

    table.localSlot = 0;
    updateOffsets(table, gmt, {});
    std::array<double, kSlotCount> offsets{};
    std::array<SerialDate, kSlotCount> times{};
    for (int i = 0; i < kSlotCount; ++i) {
        offsets[i] = table.slot[i].currentOffset;
        times[i] = slotTime(table, i, systemTimeAt(table, gmt));
    }
    QCOMPARE(offsets[2], 2.0);
    QCOMPARE(systemTimeAt(table, gmt), gmt);

    // Another local row moves the system time, and no location's time.
    table.localSlot = 1;
    updateOffsets(table, gmt, {});
    QCOMPARE(table.localOffset, 5.5);
    const SerialDate now = systemTimeAt(table, gmt);
    QCOMPARE(now, gmt + 5.5 / 24);
    for (int i = 0; i < kSlotCount; ++i) {
        QCOMPARE(table.slot[i].currentOffset, offsets[i]);
        QVERIFY(std::fabs(slotTime(table, i, now) - times[i]) < 1e-3 * kSecond);
    }
}

void TestOffsets::aChangedSlotIsWorkedOutAgain() {
    SlotTable table;
    table.slot[3] = {"Somewhere", 1, 2, kNorthStart, kNorthEnd, 0, 0};
    const SerialDate midsummer = at(makeDate(2025, 7, 1), 12, 0, 0);
    updateOffsets(table, midsummer, {});
    QCOMPARE(table.slot[3].currentOffset, 2.0);
    // A row given another location, without anything else told.
    table.slot[3] = {"Elsewhere", -3, -3, 0, 0, 0, 0};
    updateOffsets(table, midsummer, {});
    QCOMPARE(table.slot[3].currentOffset, -3.0);
}

QTEST_APPLESS_MAIN(TestOffsets)
#include "test_offsets.moc"
