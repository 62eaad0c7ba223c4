/*
 * Tests how a setup file of twenty location slots and a set of options is written, read back and
 * repaired. Most cases build a table and a Setup from the helpers, turn them into bytes with
 * configFileBytes, sometimes edit those bytes, read them into fresh objects and compare. The
 * reader fills the caller's objects item by item, so after a RecordReadError they hold what came
 * before the bad or missing item, and applyDefaultSetupFields is then run on that partial state. A
 * whole file has 35 lines and 160 items; each line ends in CRLF.
 */
#include "storage/config_file.h"
#include "support/printable_bytes.h"
#include "support/setup_fields.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvant;
using orvant::test::setSetupField;

// Lets Setup be the type of a test data column, as in shortOrLongFile_data. The macro has to stand
// outside any namespace, hence the full name.
Q_DECLARE_METATYPE(orvant::Setup)

namespace {

// A setup in which every field differs from its default and from the start value 0.
SlotTable knownSlots() {
    // Seven rules are cycled over twenty slots: slot 5 gets 1525, slot 6 gets 4151 and slot 7
    // starts again at 0.
    const std::int16_t rules[] = {0, 1, 2, 3, 4, 1525, 4151};
    SlotTable table;
    for (int k = 0; k < kSlotCount; ++k) {
        LocationSlot& slot = table.slot[k];
        slot.name = "City " + std::to_string(k);
        // Halves and quarters are exact in binary, so the offsets can be compared with != after a
        // round trip. They run from -9.5 and -8.75 in slot 0 to 9.5 and 10.25 in slot 19, and none
        // is 0.
        slot.standardOffset = k - 9.5;
        slot.summerOffset = k - 8.75;
        slot.dstStart = k % 2 == 0 ? 45381.0 + k : 0;
        slot.dstEnd = k % 2 == 0 ? 45591.0 + k : 0;
        slot.dstRule = rules[k % 7];
    }
    // Puts a two-byte UTF-8 letter, a comma and double quotes into one name, the characters that
    // could upset the encoding, the splitting into items or the quoting.
    table.slot[3].name = "Z\xC3\xBCrich, \"CH\"";
    // Slot 4 is neither the start value 0 nor a value the reader would replace, and applying the
    // defaults must leave it alone.
    table.localSlot = 4;
    return table;
}

Setup knownSetup() {
    Setup s;
    s.taskbarSlot = 5;
    s.showInterval = 30;
    s.localClockSeconds = 1;
    s.smallClocks = 1;
    s.smallLocalClock = 1;
    s.autoChange = 1;
    s.localDstNow = 1;
    s.alarmSound = 1;
    s.alarmOnTop = 1;
    s.intervalSound = 1;
    // These three are 0 because their applied default is 1; with 1 here, a default that was not
    // applied would go unnoticed.
    s.taskbarTime = 0;
    s.savePositions = 0;
    s.gmtDisplay = 0;
    s.userProgram = "gedit \"notes, 2024.txt\"";
    for (int item = 0; item < kColorItemCount; ++item) {
        // Item 0 becomes {15, 0} and item 7 becomes {8, 7}. Text and background differ in each
        // pair, so a swap shows, and both differ from the default of that item.
        s.colorTable[item] = {PaletteIndex(15 - item), PaletteIndex(item)};
    }
    s.hourMode = HourClock::TwentyFour;
    // The format numbers here are within their choices, 0 to 3 for times and 0 to 2 for dates, so
    // reading does not change them.
    s.mainTimeFormat = 3;
    s.mainDateFormat = 2;
    s.mainLocalSeconds = 1;
    s.clockTimeFormat = 2;
    s.clockDateFormat = 1;
    s.mainBold = 1;
    s.clockBold = 1;
    s.localClockTime = LocalClockTime::Gmt;
    return s;
}

// One {text, back} pair per colour item, in the order of the file lines. It is spelled out here
// instead of being taken from applyDefaultColors, so that a changed default makes the tests fail.
const ColorTable kExpectedDefaultColors = {
    {{0, 7}, {0, 7}, {14, 1}, {10, 0}, {15, 3}, {15, 3}, {14, 3}, {14, 3}}};

// `s` as it is after the defaults were taken: the fields that have defaults get them.
Setup withDefaults(Setup s) {
    s.alarmSound = 0;
    s.intervalSound = 0;
    s.taskbarTime = 1;
    s.savePositions = 1;
    s.gmtDisplay = 1;
    s.userProgram.clear();
    s.colorTable = kExpectedDefaultColors;
    s.localClockTime = LocalClockTime::Local;
    return s;
}

// The twenty slots as the defaults leave them. The local slot is a parameter because applying the
// defaults replaces the slots but keeps that number.
SlotTable defaultSlots(std::int16_t localSlot) {
    SlotTable table;
    for (LocationSlot& slot : table.slot) {
        slot.name = "London";
        slot.dstRule = 4; // the UK rule
    }
    table.localSlot = localSlot;
    return table;
}

// The first difference of the stored slot fields, or an empty string.
QString slotDifference(const SlotTable& got, const SlotTable& want) {
    for (int k = 0; k < kSlotCount; ++k) {
        const LocationSlot& a = got.slot[k];
        const LocationSlot& b = want.slot[k];
        // The numbers are compared exactly, without a tolerance, because a written double must
        // read back as the same double.
        if (a.name != b.name || a.standardOffset != b.standardOffset ||
            a.summerOffset != b.summerOffset || a.dstStart != b.dstStart || a.dstEnd != b.dstEnd ||
            a.dstRule != b.dstRule) {
            return QString("slot %1: got \"%2\" %3 %4 %5 %6 %7, want \"%8\" %9 %10 %11 %12 %13")
                .arg(k)
                .arg(QString::fromStdString(a.name))
                .arg(a.standardOffset)
                .arg(a.summerOffset)
                .arg(a.dstStart)
                .arg(a.dstEnd)
                .arg(a.dstRule)
                .arg(QString::fromStdString(b.name))
                .arg(b.standardOffset)
                .arg(b.summerOffset)
                .arg(b.dstStart)
                .arg(b.dstEnd)
                .arg(b.dstRule);
        }
    }
    if (got.localSlot != want.localSlot) {
        return QString("localSlot: got %1, want %2").arg(got.localSlot).arg(want.localSlot);
    }
    return {};
}

// Finds the end of line `count` by stepping from one CRLF to the next. The file must have at least
// that many: a failed search gives -1 + 2 = 1, and the count would go on from the second byte.
QByteArray firstLines(const QByteArray& file, int count) {
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        end = file.indexOf("\r\n", end) + 2;
    }
    return file.left(end);
}

// Line `index` (from 0) of the file, without its line break.
QByteArray lineOf(const QByteArray& file, int index) {
    // Splitting at LF leaves the CR at the end of the line, and chopped(1) takes it off. The index
    // must name an existing line, since an empty array has no byte to chop.
    return file.split('\n').value(index).chopped(1);
}

// Replaces line `index` (from 0) and leaves the other bytes as they were. The CR is added here
// because splitting at LF leaves it inside the line; `text` comes without a line break.
QByteArray withLine(const QByteArray& file, int index, const QByteArray& text) {
    QList<QByteArray> lines = file.split('\n');
    lines[index] = text + '\r';
    return lines.join('\n');
}

QByteArray knownFile() {
    return toBytes(configFileBytes(knownSlots(), knownSetup()));
}

} // namespace

// Qt Test runs the private slots as test functions. One whose name ends in _data is not a test
// itself but fills the table of rows for the function of the same name, which then runs once per
// row and gets the columns with QFETCH.
class ConfigFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void exactBytes();
    void shortOrLongFile_data();
    void shortOrLongFile();
    void missingFileThenDefaults();
    void valuesOutsideTables_data();
    void valuesOutsideTables();
    void formatsTakeTheNearestChoice_data();
    void formatsTakeTheNearestChoice();
    void nonNumericItem_data();
    void nonNumericItem();
    void defaultsKeepTheOtherFields();
    void defaultColors();
    void byteOrderMark();
    void switchesAsNumbers_data();
    void switchesAsNumbers();
    void switchesFromOtherNumbers_data();
    void switchesFromOtherNumbers();
};

void ConfigFileTest::roundTrip_data() {
    QTest::addColumn<bool>("odd");
    QTest::newRow("every field set") << false;
    QTest::newRow("values no dialog offers, kept as read") << true;
}

void ConfigFileTest::roundTrip() {
    QFETCH(bool, odd);
    SlotTable table = knownSlots();
    Setup setup = knownSetup();
    if (odd) {
        // Distinct values in every number field, so that two fields read in each other's
        // place show.
        std::int16_t next = 100;
        for (std::int16_t* field :
             {&setup.showInterval, &setup.mainTimeFormat, &setup.mainDateFormat,
              &setup.clockTimeFormat, &setup.clockDateFormat}) {
            *field = next++;
        }
        // The largest 16-bit number must survive. One third has no finite decimal form, so it
        // comes back equal only if enough digits are written.
        table.slot[0].dstRule = 32767;
        table.slot[1].standardOffset = 1.0 / 3.0;
        table.slot[2].dstStart = 45381.0 + 2.0 / 24.0;
        // Quotes, a comma and a line break inside a quoted item must not end the item or the line.
        // The program text below checks that spaces at both ends and a bare LF are kept.
        table.slot[3].name = "\"\r\n,\"";
        setup.userProgram = "  line\none  ";
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath(kConfigFileName).toStdString();
    const WriteResult written = writeFileAtomically(path, configFileBytes(table, setup));
    QVERIFY2(written.ok, written.reason.c_str());

    SlotTable readSlots;
    Setup readSetup;
    readConfigFile(path, readSlots, readSetup);
    if (odd) {
        // Changed only now, after the file was written from the CRLF form, so that the table holds
        // what reading should give.
        table.slot[3].name = "\"\n,\""; // line breaks come back as LF
    }
    const QString difference = slotDifference(readSlots, table);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (odd) {
        // Format numbers past their choices come back as the last choice.
        setup.mainTimeFormat = setup.clockTimeFormat = 3;
        setup.mainDateFormat = setup.clockDateFormat = 2;
    }
    QVERIFY(readSetup == setup);
    QCOMPARE(readSetup.hourMode, setup.hourMode);
    QCOMPARE(readSetup.localClockTime, setup.localClockTime);
}

void ConfigFileTest::exactBytes() {
    SlotTable table = defaultSlots(1);
    // The sixth value belongs to a member that is not stored: the expected line goes from 45591
    // straight to the rule, 1.
    table.slot[0] = {"Z\xC3\xBCrich", 1, 2, 45381, 45591, 0, 1};
    // Double quotes inside a text are written as the full-width quotation mark U+FF02, the bytes
    // EF BC 82, so plain quotes only mark the ends of the item. The comma stays as it is. The
    // round trip shows that reading turns the mark back into a plain quote.
    table.slot[1] = {"Say \"Hi\", Town", -3.5, -2.5, 0, 0, 0, 0};
    table.slot[2].dstStart = 45381.0 + 2.0 / 24.0;
    Setup setup;
    setup.taskbarSlot = 2;
    setup.showInterval = 15;
    setup.localClockSeconds = 1;
    setup.smallLocalClock = 1;
    setup.localDstNow = 1;
    setup.alarmSound = 1;
    setup.alarmOnTop = 1;
    setup.taskbarTime = 1;
    setup.savePositions = 1;
    setup.userProgram = "xterm -e \"top\"";
    setup.colorTable = kExpectedDefaultColors;
    setup.hourMode = HourClock::TwentyFour;
    setup.mainTimeFormat = 3;
    setup.mainDateFormat = 2;
    setup.mainLocalSeconds = 1;
    setup.clockTimeFormat = 2;
    setup.clockDateFormat = 1;
    setup.clockBold = 1;
    setup.localClockTime = LocalClockTime::Gmt;

    // Three special slots and 17 default ones make the twenty slot lines. Then come local slot,
    // taskbar slot and interval; five switches; six switches; the program; eight colour pairs;
    // hour mode with the main formats; main seconds with the clock formats; and the two bold marks
    // with the local clock's time. The second of the two-way choices is written as -1, a switch
    // that is on as 1.
    const QByteArray expected =
        QByteArray("\"Z\xC3\xBCrich\",1,2,45381,45591,1\r\n"
                   "\"Say \xEF\xBC\x82Hi\xEF\xBC\x82, Town\",-3.5,-2.5,0,0,0\r\n"
                   "\"London\",0,0,45381.083333333336,0,4\r\n") +
        QByteArray("\"London\",0,0,0,0,4\r\n").repeated(17) +
        "1,2,15\r\n"
        "1,0,1,0,1\r\n"
        "1,1,0,1,1,0\r\n"
        "\"xterm -e \xEF\xBC\x82top\xEF\xBC\x82\"\r\n"
        "0,7\r\n0,7\r\n14,1\r\n10,0\r\n15,3\r\n15,3\r\n14,3\r\n14,3\r\n"
        "-1,3,2\r\n"
        "1,2,1\r\n"
        "0,1,-1\r\n";
    const QByteArray bytes = toBytes(configFileBytes(table, setup));
    // Comparing the three special lines first keeps the message short when one of them is wrong.
    QCOMPARE(firstLines(bytes, 3), firstLines(expected, 3));
    QCOMPARE(bytes, expected);
}

void ConfigFileTest::shortOrLongFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<int>("localSlot");
    QTest::addColumn<Setup>("setup"); // after the defaults were taken when reading raised

    const QByteArray full = knownFile();
    const Setup known = knownSetup();

    // Twenty lines hold 20 * 6 = 120 items. Reading fails at the local slot, which stays 0, and no
    // field of the Setup has been read.
    QTest::newRow("ends after line 20")
        << firstLines(full, 20) << true << 0 << withDefaults(Setup{});

    Setup lines21to23;
    lines21to23.taskbarSlot = known.taskbarSlot;
    lines21to23.showInterval = known.showInterval;
    lines21to23.localClockSeconds = known.localClockSeconds;
    lines21to23.smallClocks = known.smallClocks;
    lines21to23.smallLocalClock = known.smallLocalClock;
    lines21to23.autoChange = known.autoChange;
    lines21to23.localDstNow = known.localDstNow;
    lines21to23.alarmOnTop = known.alarmOnTop;
    QTest::newRow("ends after line 23")
        << firstLines(full, 23) << true << 4 << withDefaults(lines21to23);

    // Makes sure that the five bytes cut off next are the last item with its comma and line end,
    // which leaves 159 items.
    QVERIFY(full.endsWith("1,1,-1\r\n"));
    const QByteArray items159 = full.chopped(5) + "\r\n";
    QTest::newRow("159 items") << items159 << true << 4 << withDefaults(known);
    QTest::newRow("160 items") << full << false << 4 << known;
    // The end of the file ends the last item as well as a line break does. In the row after this
    // one, items past the 160th are ignored.
    QTest::newRow("160 items, no final line end") << full.chopped(2) << false << 4 << known;
    QTest::newRow("161 items") << full + "7,\"more\"\r\n" << false << 4 << known;
}

void ConfigFileTest::shortOrLongFile() {
    QFETCH(QByteArray, file);
    QFETCH(bool, raises);
    QFETCH(int, localSlot);
    QFETCH(Setup, setup);

    SlotTable table;
    Setup read;
    bool raised = false;
    try {
        readConfigBytes(toStd(file), table, read);
    } catch (const RecordReadError&) {
        raised = true;
    }
    QCOMPARE(raised, raises);
    // Every case holds the twenty slot lines, and they are stored as they are read.
    SlotTable expectedSlots = knownSlots();
    expectedSlots.localSlot = std::int16_t(localSlot); // the defaults keep it
    const QString readDifference = slotDifference(table, expectedSlots);
    QVERIFY2(readDifference.isEmpty(), qPrintable(readDifference));

    if (raised) {
        // What a caller does after a failed read: the slots that were read are given up for the
        // default ones, while fields without a default keep what was read.
        applyDefaultSetupFields(table, read);
        const QString difference = slotDifference(table, defaultSlots(std::int16_t(localSlot)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    QCOMPARE(int(table.localSlot), localSlot);
    // Single fields are compared before the whole Setup because QCOMPARE prints both values, while
    // the last check can only say that something differs.
    QCOMPARE(read.taskbarSlot, setup.taskbarSlot);
    QCOMPARE(read.showInterval, setup.showInterval);
    QCOMPARE(read.alarmSound, setup.alarmSound);
    QCOMPARE(read.taskbarTime, setup.taskbarTime);
    QCOMPARE(read.gmtDisplay, setup.gmtDisplay);
    QCOMPARE(read.mainBold, setup.mainBold);
    QVERIFY(read == setup);
}

void ConfigFileTest::missingFileThenDefaults() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath(kConfigFileName).toStdString();
    SlotTable table;
    Setup setup;
    // A missing file raises the same exception as one that is too short, so a caller can handle
    // both in one place.
    QVERIFY_THROWS_EXCEPTION(RecordReadError, readConfigFile(path, table, setup));

    applyDefaultSetupFields(table, setup);
    const QString difference = slotDifference(table, defaultSlots(0));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    Setup expected;
    expected.taskbarTime = 1;
    expected.savePositions = 1;
    expected.gmtDisplay = 1;
    expected.colorTable = kExpectedDefaultColors;
    QVERIFY(setup == expected);

    // The defaults must themselves make a valid file: written and read again, they raise nothing
    // and come back unchanged.
    QVERIFY(writeFileAtomically(path, configFileBytes(table, setup)).ok);
    SlotTable nextSlots;
    Setup nextSetup;
    readConfigFile(path, nextSlots, nextSetup);
    QVERIFY(slotDifference(nextSlots, table).isEmpty());
    QVERIFY(nextSetup == setup);
}

// Slot numbers outside 0 to 11 are read as 0, although the table has twenty slots: 12 and 19 both
// become 0. A colour outside 0 to 15 is replaced by the default of its own item, text and
// background apart. So {255, 9} in item 0 reads as {0, 9}, and {9, 32767} in item 4 as {9, 3}.
void ConfigFileTest::valuesOutsideTables_data() {
    QTest::addColumn<int>("localSlot");
    QTest::addColumn<int>("taskbarSlot");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("readLocalSlot");
    QTest::addColumn<int>("readTaskbarSlot");
    QTest::addColumn<int>("readText");
    QTest::addColumn<int>("readBack");

    QTest::newRow("last valid values") << 11 << 11 << 5 << 15 << 15 << 11 << 11 << 15 << 15;
    // Item 3 has the default text colour 10, so a 0 that comes back shows that 0 was accepted and
    // not replaced.
    QTest::newRow("first valid values") << 0 << 0 << 3 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("just past the tables") << 12 << 12 << 2 << 16 << 16 << 0 << 0 << 14 << 1;
    QTest::newRow("negative") << -1 << -32768 << 7 << -1 << -1 << 0 << 0 << 14 << 3;
    QTest::newRow("only the text colour wrong") << 3 << 20 << 0 << 255 << 9 << 3 << 0 << 0 << 9;
    QTest::newRow("only the background wrong") << 19 << 2 << 4 << 9 << 32767 << 0 << 2 << 9 << 3;
}

void ConfigFileTest::valuesOutsideTables() {
    QFETCH(int, localSlot);
    QFETCH(int, taskbarSlot);
    QFETCH(int, item);
    QFETCH(int, text);
    QFETCH(int, back);
    QFETCH(int, readLocalSlot);
    QFETCH(int, readTaskbarSlot);
    QFETCH(int, readText);
    QFETCH(int, readBack);

    SlotTable table = knownSlots();
    Setup setup = knownSetup();
    table.localSlot = std::int16_t(localSlot);
    setup.taskbarSlot = std::int16_t(taskbarSlot);
    setup.colorTable[item] = {PaletteIndex(text), PaletteIndex(back)};

    SlotTable readSlots;
    Setup read;
    readConfigBytes(configFileBytes(table, setup), readSlots, read);
    QCOMPARE(int(readSlots.localSlot), readLocalSlot);
    QCOMPARE(int(read.taskbarSlot), readTaskbarSlot);
    QCOMPARE(int(read.colorTable[item].text), readText);
    QCOMPARE(int(read.colorTable[item].back), readBack);
    // Nothing else is touched.
    read.taskbarSlot = setup.taskbarSlot;
    read.colorTable[item] = setup.colorTable[item];
    QVERIFY(read == setup);
}

// Unlike slots and colours, a format number out of range moves to the nearest end: times to 0 to
// 3, dates to 0 to 2. So 4 reads as time 3 and date 2, and -1 as 0 for both.
void ConfigFileTest::formatsTakeTheNearestChoice_data() {
    QTest::addColumn<int>("stored"); // in all four format fields
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<int>("dateFormat");
    QTest::newRow("first choices") << 0 << 0 << 0;
    QTest::newRow("last date choice") << 2 << 2 << 2;
    QTest::newRow("last time choice, past the dates") << 3 << 3 << 2;
    QTest::newRow("just past the times") << 4 << 3 << 2;
    QTest::newRow("99") << 99 << 3 << 2;
    QTest::newRow("largest") << 32767 << 3 << 2;
    QTest::newRow("negative") << -1 << 0 << 0;
    QTest::newRow("smallest") << -32768 << 0 << 0;
}

void ConfigFileTest::formatsTakeTheNearestChoice() {
    QFETCH(int, stored);
    QFETCH(int, timeFormat);
    QFETCH(int, dateFormat);
    Setup setup = knownSetup();
    setup.mainTimeFormat = setup.mainDateFormat = std::int16_t(stored);
    setup.clockTimeFormat = setup.clockDateFormat = std::int16_t(stored);
    SlotTable readSlots;
    Setup read;
    readConfigBytes(configFileBytes(knownSlots(), setup), readSlots, read);
    QCOMPARE(int(read.mainTimeFormat), timeFormat);
    QCOMPARE(int(read.clockTimeFormat), timeFormat);
    QCOMPARE(int(read.mainDateFormat), dateFormat);
    QCOMPARE(int(read.clockDateFormat), dateFormat);
    // The fields read around them are untouched.
    read.mainTimeFormat = read.mainDateFormat = setup.mainTimeFormat;
    read.clockTimeFormat = read.clockDateFormat = setup.clockTimeFormat;
    QVERIFY(read == setup);
}

void ConfigFileTest::nonNumericItem_data() {
    QTest::addColumn<int>("field"); // 0: rule of slot 5, 1: localSlot, 2: localClockTime
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("word as a slot's rule") << 0 << QByteArray("abc");
    // An empty item is not taken as 0, and "1h" below is not taken as 1: both raise.
    QTest::newRow("empty local slot") << 1 << QByteArray();
    QTest::newRow("word as the last item") << 2 << QByteArray("GMT");
    QTest::newRow("number with a unit") << 2 << QByteArray("1h");
}

// The item is written as a sentinel number that is then replaced by the bad text.
void ConfigFileTest::nonNumericItem() {
    QFETCH(int, field);
    QFETCH(QByteArray, word);
    // A number that occurs nowhere else in the file, so replacing its text hits just the chosen
    // item. The count below checks this.
    const std::int16_t sentinel = 31977;
    SlotTable table = knownSlots();
    Setup setup = knownSetup();
    SlotTable expectedSlots = table;
    Setup expectedSetup = setup;
    switch (field) {
    case 0:
        table.slot[5].dstRule = sentinel;
        // The first five slots were read whole, and slot 5 up to its rule. The later slots, the
        // local slot and the Setup were not reached and keep their start values.
        for (int k = 5; k < kSlotCount; ++k) {
            expectedSlots.slot[k] = k == 5 ? table.slot[5] : LocationSlot{};
        }
        expectedSlots.slot[5].dstRule = 0;
        expectedSlots.localSlot = 0;
        expectedSetup = Setup{};
        break;
    case 1:
        // The local slot is the first item after the slot lines, so the slots are complete and
        // nothing of the Setup has been read.
        table.localSlot = sentinel;
        expectedSlots.localSlot = 0;
        expectedSetup = Setup{};
        break;
    default:
        // The local clock's time, the last item, is -1 for GMT.
        setup.localClockTime = LocalClockTime::Gmt;
        // Everything before the last item has been read, and this field keeps the start value of a
        // fresh Setup.
        expectedSetup.localClockTime = LocalClockTime::Local;
        break;
    }
    QByteArray file = toBytes(configFileBytes(table, setup));
    if (field < 2) {
        QCOMPARE(file.count("31977"), 1);
        file.replace("31977", word);
    } else {
        QVERIFY(file.endsWith(",-1\r\n"));
        // Removes "-1" and the line end but leaves the comma, so the word becomes the last item.
        file.chop(4);
        file += word + "\r\n";
    }

    SlotTable readSlots;
    Setup read;
    // The exception does not undo anything: the checks after it look at the fields stored before
    // the bad item.
    QVERIFY_THROWS_EXCEPTION(RecordReadError, readConfigBytes(toStd(file), readSlots, read));
    const QString difference = slotDifference(readSlots, expectedSlots);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(read == expectedSetup);
}

// The fields without a default keep any value, also one read from a file.
void ConfigFileTest::defaultsKeepTheOtherFields() {
    SlotTable table = knownSlots();
    Setup setup = knownSetup();
    applyDefaultSetupFields(table, setup);
    const QString difference = slotDifference(table, defaultSlots(knownSlots().localSlot));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(setup == withDefaults(knownSetup()));
    QCOMPARE(setup.localClockTime, LocalClockTime::Local);
    // The hour mode has no default and stays as it was, while the local clock's time goes back to
    // Local.
    QCOMPARE(setup.hourMode, HourClock::TwentyFour);
}

void ConfigFileTest::defaultColors() {
    Setup setup = knownSetup();
    const Setup before = setup;
    applyDefaultColors(setup);
    QVERIFY(setup.colorTable == kExpectedDefaultColors);
    // With the old colours put back, the Setup must equal its copy, which shows that only the
    // colours were changed.
    setup.colorTable = before.colorTable;
    QVERIFY(setup == before);
}

// A file saved by an editor that starts UTF-8 with a byte-order mark reads as without one.
void ConfigFileTest::byteOrderMark() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(kConfigFileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF" + knownFile());
    // Closing flushes the bytes to disk before readConfigFile opens the same path.
    file.close();
    SlotTable table;
    Setup setup;
    readConfigFile(path.toStdString(), table, setup);
    // The first name stands right after the mark, so a mark that was not skipped would show here
    // first.
    QCOMPARE(table.slot[0].name, std::string("City 0"));
    const QString difference = slotDifference(table, knownSlots());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(setup == knownSetup());
}

// Every switch and two-way choice is written as the 16-bit number it always was, on its line,
// and read back as it was set.
void ConfigFileTest::switchesAsNumbers_data() {
    QTest::addColumn<QString>("field"); // set from its number in the file; empty: none
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("all off, first switches") << QString() << 0 << 21 << QByteArray("0,0,0,0,0");
    QTest::newRow("all off, menu switches") << QString() << 0 << 22 << QByteArray("0,0,0,0,0,0");
    QTest::newRow("all off, hour mode") << QString() << 0 << 32 << QByteArray("0,0,0");
    QTest::newRow("all off, last line") << QString() << 0 << 34 << QByteArray("0,0,0");
    // Each row turns on a single field, so a field written at the wrong place in its line shows.
    // Lines count from 0: 21 and 22 hold the switches, 32 starts with the hour mode, 33 with the
    // main seconds, and 34 has the bold marks and the local clock's time.
    const struct {
        const char* field;
        int number;
        int line;
        const char* bytes;
    } rows[] = {
        {"localClockSeconds", 1, 21, "1,0,0,0,0"},
        {"smallClocks", 1, 21, "0,1,0,0,0"},
        {"smallLocalClock", 1, 21, "0,0,1,0,0"},
        {"autoChange", 1, 21, "0,0,0,1,0"},
        {"localDstNow", 1, 21, "0,0,0,0,1"},
        {"alarmSound", 1, 22, "1,0,0,0,0,0"},
        {"alarmOnTop", 1, 22, "0,1,0,0,0,0"},
        {"intervalSound", 1, 22, "0,0,1,0,0,0"},
        {"taskbarTime", 1, 22, "0,0,0,1,0,0"},
        {"savePositions", 1, 22, "0,0,0,0,1,0"},
        {"gmtDisplay", 1, 22, "0,0,0,0,0,1"},
        {"hourMode", -1, 32, "-1,0,0"},
        {"mainLocalSeconds", 1, 33, "1,0,0"},
        {"mainBold", 1, 34, "1,0,0"},
        {"clockBold", 1, 34, "0,1,0"},
        {"localClockTime", -1, 34, "0,0,-1"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.field) << QString::fromLatin1(row.field) << row.number << row.line
                                 << QByteArray(row.bytes);
    }
}

void ConfigFileTest::switchesAsNumbers() {
    QFETCH(QString, field);
    QFETCH(int, number);
    QFETCH(int, line);
    QFETCH(QByteArray, bytes);
    Setup setup;
    QVERIFY(field.isEmpty() || setSetupField(setup, field, number));
    const SlotTable table = defaultSlots(0);
    const QByteArray file = toBytes(configFileBytes(table, setup));
    QCOMPARE(lineOf(file, line), bytes);
    SlotTable readSlots;
    Setup read;
    readConfigBytes(toStd(file), readSlots, read);
    QVERIFY(read == setup);
}

// A number no dialog writes: a switch is on only at 1, a bold mark at any number but 0, the
// second of two choices at any number but 0.
void ConfigFileTest::switchesFromOtherNumbers_data() {
    // The line is given whole and replaces the one in a file written from a fresh Setup, so the
    // number in question is the only one that could turn a field on.
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("onField"); // the one field read as on; empty: none
    QTest::newRow("switch at 2") << 21 << QByteArray("2,0,0,0,0") << QString();
    QTest::newRow("switch at -1") << 22 << QByteArray("0,0,0,0,0,-1") << QString();
    QTest::newRow("bold at 2") << 34 << QByteArray("2,0,0") << "mainBold";
    QTest::newRow("bold at -1") << 34 << QByteArray("0,-1,0") << "clockBold";
    QTest::newRow("hour mode at 1") << 32 << QByteArray("1,0,0") << "hourMode";
    QTest::newRow("local clock at 1") << 34 << QByteArray("0,0,1") << "localClockTime";
}

void ConfigFileTest::switchesFromOtherNumbers() {
    QFETCH(int, line);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, onField);
    const QByteArray file =
        withLine(toBytes(configFileBytes(defaultSlots(0), Setup{})), line, bytes);
    SlotTable readSlots;
    Setup read;
    readConfigBytes(toStd(file), readSlots, read);
    Setup expected;
    const bool twoWay = onField == "hourMode" || onField == "localClockTime";
    // The expected field is set from the number the program itself writes, -1 for a two-way choice
    // and 1 otherwise. A bold mark stored as 2 must therefore read as equal to one set from 1.
    QVERIFY(onField.isEmpty() || setSetupField(expected, onField, twoWay ? -1 : 1));
    QVERIFY(read == expected);
}

// No application object is created, since these tests need no event loop.
QTEST_APPLESS_MAIN(ConfigFileTest)
#include "test_config_file.moc"
