// The operations that keep the alarm table in GMT order and the pending copies of its first six
// entries in step with it.

#include "alarms/alarm_table.h"

#include <QTest>
#include <random>

using namespace orvant;

namespace {

// An alarm told apart by its message; every field differs from the others' so that a field
// carried to the wrong record shows.
AlarmRecord alarm(int id, double gmtHour) {
    // The time is passed apart from the id, so two different alarms can share a moment. The same
    // id and hour give equal records, which lets a test build its expected record afresh instead
    // of keeping a copy.
    AlarmRecord r;
    r.gmtTime = makeDate(2027, 3, 1) + gmtHour / 24;
    // Runs from -2 to 2 and repeats after five ids: alarms 1 and 6 both have -1. The other fields
    // tell such a pair apart.
    r.alarmOffset = id % 5 - 2;
    r.alarmTime = r.gmtTime + r.alarmOffset / 24;
    r.locationName = "City " + std::to_string(id);
    r.standardOffset = id * 0.25;
    r.summerOffset = id * 0.25 + 1;
    r.dstStart = makeDate(2027, 3, 28) + id;
    r.dstEnd = makeDate(2027, 10, 31) - id;
    r.dstRule = static_cast<std::int16_t>(id);
    r.message = "alarm " + std::to_string(id) + "\nsecond line";
    return r;
}

// A loaded table holding the given alarms at positions 1..n.
AlarmState tableOf(const std::vector<AlarmRecord>& records) {
    // Positions count from 1 and entry 0 holds no alarm, so record i goes to i + 1. Room has to be
    // made before the loop, because the plain index does not enlarge the vector.
    AlarmState a;
    a.alarmCount = static_cast<std::int16_t>(records.size());
    makeAlarmRoom(a, a.alarmCount);
    for (std::size_t i = 0; i < records.size(); ++i) {
        a.table[i + 1] = records[i];
    }
    return a;
}

// Reads back the id that alarm() put into the name: "City 12" without its first five characters is
// "12". An empty record among the counted ones makes substr throw, so a gap cannot pass for an
// alarm.
std::vector<int> idsInOrder(const AlarmState& a) {
    std::vector<int> ids;
    for (int i = 1; i <= a.alarmCount; ++i) {
        const std::string& name = a.table[static_cast<std::size_t>(i)].locationName;
        ids.push_back(std::stoi(name.substr(5)));
    }
    return ids;
}

// No copy of an alarm() record can equal it, as those names begin with "City", and an empty copy
// differs too. A marker still in place therefore means that the entry was not written.
const PendingAlarm kMarker{1, 1, 1, "marker", "untouched"};

void markPending(AlarmState& a) {
    a.pending.fill(kMarker);
}

// Compares the fields that a pending copy holds with the table entry of the same position, copy 0
// with position 1 and so on. It looks at all the copies, so with two alarms the remaining ones
// must match empty records.
bool pendingMatchesTable(const AlarmState& a) {
    for (int i = 1; i <= kPendingCount; ++i) {
        const PendingAlarm& p = a.pending[static_cast<std::size_t>(i - 1)];
        const auto at = static_cast<std::size_t>(i);
        // The table may be shorter than the pending copies reach. Positions past its end count as
        // empty records instead of being read.
        const AlarmRecord r = at < a.table.size() ? a.table[at] : AlarmRecord{}; // past the end
        if (p.gmtTime != r.gmtTime || p.alarmTime != r.alarmTime ||
            p.alarmOffset != r.alarmOffset || p.locationName != r.locationName ||
            p.message != r.message) {
            return false;
        }
    }
    return true;
}

} // namespace

// The tests share no state: each builds its AlarmState through tableOf. The table operations are
// called directly, without a window, a file or a clock.
class TestAlarmTable : public QObject {
    Q_OBJECT
private slots:
    void insertLastInOrder_data();
    void insertLastInOrder();
    void moveEditedToEnd_data();
    void moveEditedToEnd();
    void moveEditedInOrder_data();
    void moveEditedInOrder();
    void moveEditedInOrderAsInTwoSteps();
    void compactDropsFiredAlarmsOnly_data();
    void compactDropsFiredAlarmsOnly();
    void removeFiredAlarmsByWhatTheyHold_data();
    void removeFiredAlarmsByWhatTheyHold();
    void refreshCopiesTheFirstPositions();
};

// The new alarm is the last in each row and so has the highest id. The last column is true where
// its new position is among the first six, since from there on the pending copies no longer match
// the table.
void TestAlarmTable::insertLastInOrder_data() {
    QTest::addColumn<std::vector<double>>("hours"); // gmt hours of ids 1..n-1, then the new one
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<bool>("pendingRefreshed");
    QTest::newRow("first alarm") << std::vector<double>{5} << std::vector<int>{1} << true;
    QTest::newRow("before all") << std::vector<double>{2, 3, 4, 1} << std::vector<int>{4, 1, 2, 3}
                                << true;
    QTest::newRow("after all") << std::vector<double>{1, 2, 3, 9} << std::vector<int>{1, 2, 3, 4}
                               << true;
    QTest::newRow("middle") << std::vector<double>{1, 2, 3, 4, 2.5}
                            << std::vector<int>{1, 2, 5, 3, 4} << true;
    // Ids 2 and 3 both stand at hour 2. The new alarm 5 goes ahead of the two, to position 2, and
    // they keep their own order.
    QTest::newRow("equal key goes first")
        << std::vector<double>{1, 2, 2, 3, 2} << std::vector<int>{1, 5, 2, 3, 4} << true;
    // 7.5 falls between ids 7 and 8 and lands at position 8. The first six stay as they were, so
    // the copies have to be left alone.
    QTest::newRow("after the first six") << std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 7.5}
                                         << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 8} << false;
    // 5.5 lands at position 6, the last one that has a pending copy: the limit itself counts as
    // inside.
    QTest::newRow("sixth place") << std::vector<double>{1, 2, 3, 4, 5, 6, 7, 5.5}
                                 << std::vector<int>{1, 2, 3, 4, 5, 8, 6, 7} << true;
}

void TestAlarmTable::insertLastInOrder() {
    QFETCH(std::vector<double>, hours);
    QFETCH(std::vector<int>, order);
    QFETCH(bool, pendingRefreshed);
    std::vector<AlarmRecord> records;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        records.push_back(alarm(static_cast<int>(i + 1), hours[i]));
    }
    AlarmState a = tableOf(records);
    markPending(a);
    // The qualifier is needed: inside this slot the plain name would find the slot itself, which
    // hides the function of the same name.
    orvant::insertLastInOrder(a);
    QCOMPARE(idsInOrder(a), order);
    QCOMPARE(a.alarmCount, static_cast<std::int16_t>(hours.size()));
    for (int id : order) { // every record moved whole
        // Each id occurs once in the row, so its place in the list plus 1 is its table position.
        // The record there is compared in full, as a matching name alone would miss a field left
        // behind.
        const auto at = std::find(order.begin(), order.end(), id) - order.begin() + 1;
        QCOMPARE(a.table[static_cast<std::size_t>(at)], records[static_cast<std::size_t>(id - 1)]);
    }
    if (pendingRefreshed) {
        QVERIFY(pendingMatchesTable(a));
    } else {
        // Any refresh writes the first copy, so its marker is enough to show that none took place.
        QCOMPARE(a.pending[0], kMarker);
    }
}

// The copies are to be refreshed when the selected position is among the first six. That holds for
// "last stays" too, where nothing moves: the rule goes by position 4, not by whether the order
// changed.
void TestAlarmTable::moveEditedToEnd_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<bool>("pendingRefreshed");
    QTest::newRow("first") << 4 << 1 << std::vector<int>{2, 3, 4, 1} << true;
    QTest::newRow("last stays") << 4 << 4 << std::vector<int>{1, 2, 3, 4} << true;
    QTest::newRow("sixth") << 8 << 6 << std::vector<int>{1, 2, 3, 4, 5, 7, 8, 6} << true;
    QTest::newRow("seventh") << 8 << 7 << std::vector<int>{1, 2, 3, 4, 5, 6, 8, 7} << false;
}

void TestAlarmTable::moveEditedToEnd() {
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(std::vector<int>, order);
    QFETCH(bool, pendingRefreshed);
    std::vector<AlarmRecord> records;
    for (int i = 1; i <= count; ++i) {
        // Each alarm's hour equals its id, so the table starts in GMT order.
        records.push_back(alarm(i, i));
    }
    AlarmState a = tableOf(records);
    a.editedAlarm = selected;
    markPending(a);
    orvant::moveEditedToEnd(a);
    QCOMPARE(idsInOrder(a), order);
    QCOMPARE(a.table[static_cast<std::size_t>(count)],
             records[static_cast<std::size_t>(selected - 1)]);
    if (pendingRefreshed) {
        QVERIFY(pendingMatchesTable(a));
    } else {
        // The sixth copy is the nearest to the seventh position, so it is the one that a limit set
        // one too far would touch.
        QCOMPARE(a.pending[5], kMarker);
    }
}

// The rows move one alarm of a table of nine, apart from the last with its single alarm. Copies
// are to be refreshed if either the old or the new position is among the first six, and left alone
// if both lie beyond.
void TestAlarmTable::moveEditedInOrder_data() {
    QTest::addColumn<std::vector<double>>("hours"); // gmt hours of ids 1..n, the new one's given
    QTest::addColumn<int>("selected");
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<bool>("pendingRefreshed");
    const std::vector<double> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Takes the hours by value, so the nine stay unchanged for the next row. The selected position
    // counts from 1, the vector from 0.
    auto with = [](std::vector<double> hours, int selected, double hour) {
        hours[static_cast<std::size_t>(selected - 1)] = hour;
        return hours;
    };
    QTest::newRow("later, past the first six")
        << with(nine, 8, 9.5) << 8 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 8} << false;
    QTest::newRow("earlier, past the first six")
        << with(nine, 9, 7.5) << 9 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 8} << false;
    // Alarm 2 leaves position 2 for position 9. Its target is beyond the six, but alarms 3 to 7
    // move up into their places, so the copies are out of date.
    QTest::newRow("from the first six to the end")
        << with(nine, 2, 10) << 2 << std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 2} << true;
    QTest::newRow("from the end to the front")
        << with(nine, 9, 0.5) << 9 << std::vector<int>{9, 1, 2, 3, 4, 5, 6, 7, 8} << true;
    QTest::newRow("into the sixth place")
        << with(nine, 8, 5.5) << 8 << std::vector<int>{1, 2, 3, 4, 5, 8, 6, 7, 9} << true;
    QTest::newRow("same place") << with(nine, 7, 7.2) << 7
                                << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << false;
    // Alarm 8 takes hour 3 and stops before alarm 3, at position 3.
    QTest::newRow("equal key goes first, moving up")
        << with(nine, 8, 3) << 8 << std::vector<int>{1, 2, 8, 3, 4, 5, 6, 7, 9} << true;
    // Coming from the other side the result is the same: alarm 1 takes hour 8, passes alarms 2 to
    // 7 and stops before alarm 8, at position 7. The search must end at the first equal key in
    // both directions.
    QTest::newRow("equal key goes first, moving down")
        << with(nine, 1, 8) << 1 << std::vector<int>{2, 3, 4, 5, 6, 7, 1, 8, 9} << true;
    QTest::newRow("only alarm") << std::vector<double>{4} << 1 << std::vector<int>{1} << true;
}

void TestAlarmTable::moveEditedInOrder() {
    QFETCH(std::vector<double>, hours);
    QFETCH(int, selected);
    QFETCH(std::vector<int>, order);
    QFETCH(bool, pendingRefreshed);
    std::vector<AlarmRecord> records;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        records.push_back(alarm(static_cast<int>(i + 1), hours[i]));
    }
    AlarmState a = tableOf(records);
    a.editedAlarm = selected;
    markPending(a);
    orvant::moveEditedInOrder(a);
    QCOMPARE(idsInOrder(a), order);
    QCOMPARE(a.alarmCount, static_cast<std::int16_t>(hours.size()));
    for (std::size_t at = 0; at < order.size(); ++at) { // every record moved whole
        QCOMPARE(a.table[at + 1], records[static_cast<std::size_t>(order[at] - 1)]);
    }
    // An extra entry used as a helper during the move would show here: the table must be entry 0
    // and the alarms.
    QCOMPARE(a.table.size(), order.size() + 1); // nothing grows past the alarms
    if (pendingRefreshed) {
        QVERIFY(pendingMatchesTable(a));
    } else {
        QCOMPARE(a.pending[0], kMarker);
    }
}

// The one step leaves the table and the pending copies as moving the alarm to the end and then
// inserting it in order did, also in tables read out of order and with equal times.
void TestAlarmTable::moveEditedInOrderAsInTwoSteps() {
    // The seed is fixed and the standard lays down the sequence of mt19937, so a round that fails
    // comes up again at the next run.
    std::mt19937 random(424242);
    for (int round = 0; round < 3000; ++round) {
        // Between 1 and 14 alarms, so the tables end on both sides of the sixth position.
        const int count = 1 + static_cast<int>(random() % 14);
        std::vector<AlarmRecord> records;
        for (int i = 1; i <= count; ++i) {
            // With eight possible hours equal times are frequent, and from nine alarms on they are
            // certain.
            records.push_back(alarm(i, static_cast<double>(random() % 8)));
        }
        // About two rounds in three start sorted, the others as drawn. The edited alarm keeps its
        // time, so in a sorted table it can move just to the front of its equals, while the
        // unsorted rounds give the longer moves.
        if (random() % 3 != 0) {
            std::stable_sort(
                records.begin(), records.end(),
                [](const AlarmRecord& x, const AlarmRecord& y) { return x.gmtTime < y.gmtTime; });
        }
        AlarmState oneStep = tableOf(records);
        oneStep.editedAlarm = static_cast<int>(1 + random() % count);
        markPending(oneStep);
        // Copied after the markers are set, so both states start alike. If one way refreshes the
        // pending copies and the other does not, the markers tell them apart.
        AlarmState twoSteps = oneStep;
        orvant::moveEditedInOrder(oneStep);
        orvant::moveEditedToEnd(twoSteps);
        orvant::insertLastInOrder(twoSteps);
        // The quiet comparison keeps the rounds cheap. When it fails, the checks inside go from
        // the order of ids to the pending copies, and QFAIL is reached when the difference lies
        // elsewhere, such as in a field that a moved record lost.
        if (!(oneStep.table == twoSteps.table) || oneStep.pending != twoSteps.pending) {
            QCOMPARE(idsInOrder(oneStep), idsInOrder(twoSteps));
            QVERIFY2(oneStep.pending == twoSteps.pending, "the pending copies differ");
            QFAIL("the tables differ");
        }
    }
}

// Fired positions lie within the first six, as alarms further on have no pending copy. Those must
// be kept all the same: 7, 8 and 9 in the first row, 7 in the last.
void TestAlarmTable::compactDropsFiredAlarmsOnly_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("fired"); // pending positions cleared by the watch
    QTest::addColumn<std::vector<int>>("order");
    QTest::newRow("two of nine") << 9 << std::vector<int>{2, 5}
                                 << std::vector<int>{1, 3, 4, 6, 7, 8, 9};
    QTest::newRow("first of three") << 3 << std::vector<int>{1} << std::vector<int>{2, 3};
    QTest::newRow("all of two") << 2 << std::vector<int>{1, 2} << std::vector<int>{};
    QTest::newRow("none") << 7 << std::vector<int>{} << std::vector<int>{1, 2, 3, 4, 5, 6, 7};
}

void TestAlarmTable::compactDropsFiredAlarmsOnly() {
    QFETCH(int, count);
    QFETCH(std::vector<int>, fired);
    QFETCH(std::vector<int>, order);
    std::vector<AlarmRecord> records;
    for (int i = 1; i <= count; ++i) {
        records.push_back(alarm(i, i));
    }
    AlarmState a = tableOf(records);
    // The copies must match the table before some are emptied, because an empty copy is the sign
    // by which compactAlarms knows a fired alarm.
    refreshPendingAlarms(a);
    for (int position : fired) {
        a.pending[static_cast<std::size_t>(position - 1)] = PendingAlarm{};
    }
    const auto pendingBefore = a.pending;
    compactAlarms(a);
    QCOMPARE(idsInOrder(a), order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        QCOMPARE(a.table[i + 1], records[static_cast<std::size_t>(order[i] - 1)]);
    }
    // The positions freed at the end must be empty and not hold leftovers of the records moved up.
    // With two of nine fired these are positions 8 and 9.
    for (std::size_t i = order.size() + 1; i <= static_cast<std::size_t>(count); ++i) {
        QCOMPARE(a.table[i], AlarmRecord{});
    }
    QCOMPARE(a.alarmCount, static_cast<std::int16_t>(order.size()));
    QVERIFY(a.pending == pendingBefore); // refreshing them is the caller's part
}

// Here the fired column holds ids, not positions. A record goes when its content matches a fired
// copy, so the table may have been rearranged since the copies were made.
void TestAlarmTable::removeFiredAlarmsByWhatTheyHold_data() {
    QTest::addColumn<std::vector<int>>("table");
    QTest::addColumn<std::vector<int>>("fired"); // alarms whose pending copies fired
    QTest::addColumn<QString>("changed");        // a field the fired copies hold otherwise
    QTest::addColumn<std::vector<int>>("order");
    using ids = std::vector<int>;
    QTest::newRow("one of three") << ids{1, 2, 3} << ids{2} << "" << ids{1, 3};
    // Alarms 1 and 2 stand at positions 2 and 4. Removing by position would take 4 and 1 instead.
    QTest::newRow("two, out of position") << ids{4, 1, 5, 2} << ids{1, 2} << "" << ids{4, 5};
    // One fired copy accounts for one record, even if two match it. The next row gives two copies
    // for two equal records, and both go.
    QTest::newRow("one of two equal") << ids{1, 1, 2} << ids{1} << "" << ids{1, 2};
    QTest::newRow("both of two equal") << ids{1, 2, 1} << ids{1, 1} << "" << ids{2};
    QTest::newRow("no longer in the table") << ids{1, 2} << ids{3} << "" << ids{1, 2};
    // In this row and the next two, a single differing field is enough for alarm 1 to stay, as an
    // alarm edited meanwhile is no longer the one that fired.
    QTest::newRow("other message") << ids{1, 2} << ids{1} << "message" << ids{1, 2};
    QTest::newRow("other location") << ids{1, 2} << ids{1} << "locationName" << ids{1, 2};
    QTest::newRow("other GMT moment") << ids{1, 2} << ids{1} << "gmtTime" << ids{1, 2};
    QTest::newRow("empty table") << ids{} << ids{1} << "" << ids{};
}

void TestAlarmTable::removeFiredAlarmsByWhatTheyHold() {
    QFETCH(std::vector<int>, table);
    QFETCH(std::vector<int>, fired);
    QFETCH(QString, changed);
    QFETCH(std::vector<int>, order);
    std::vector<AlarmRecord> records;
    for (int id : table) {
        records.push_back(alarm(id, id));
    }
    AlarmState a = tableOf(records);
    std::vector<PendingAlarm> copies;
    for (int id : fired) {
        const AlarmRecord r = alarm(id, id);
        PendingAlarm copy{r.gmtTime, r.alarmTime, r.alarmOffset, r.locationName, r.message};
        if (changed == "message") {
            copy.message += " ";
        } else if (changed == "locationName") {
            copy.locationName = "Elsewhere";
        } else if (changed == "gmtTime") {
            // One minute, as a day has 1440.
            copy.gmtTime += 1.0 / 1440;
        }
        copies.push_back(copy);
    }
    // The markers stand in for the state's own pending copies, so the fired alarms can be known
    // just from the list passed in.
    markPending(a);
    removeFiredAlarms(a, copies);
    QCOMPARE(idsInOrder(a), order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        QCOMPARE(a.table[i + 1], alarm(order[i], order[i]));
    }
    for (std::size_t i = order.size() + 1; i <= table.size(); ++i) {
        QCOMPARE(a.table[i], AlarmRecord{});
    }
    QCOMPARE(a.alarmCount, static_cast<std::int16_t>(order.size()));
    QCOMPARE(a.pending[0], kMarker); // refreshing them is the caller's part
}

void TestAlarmTable::refreshCopiesTheFirstPositions() {
    AlarmState a = tableOf({alarm(1, 1), alarm(2, 2)});
    refreshPendingAlarms(a);
    // Index 1 of the copies is position 2 of the table.
    QCOMPARE(a.pending[1].locationName, std::string("City 2"));
    QCOMPARE(a.pending[2], PendingAlarm{}); // positions after alarmCount are copied empty
}

// Runs the tests without an application object, which is enough as nothing here uses widgets or an
// event loop.
QTEST_APPLESS_MAIN(TestAlarmTable)
#include "test_alarm_table.moc"
