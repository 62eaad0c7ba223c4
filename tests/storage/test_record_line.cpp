/*
 * Checks that RecordLineReader turns bytes into the right strings, integers and doubles, that it
 * raises RecordReadError for bad input, and that what RecordLineWriter writes can be read back.
 * The reading tables list the expected values, and checkReads picks the read call from the type of
 * each value. The reader moves forward one item at a time, so the reads must come in the order of
 * the items in the bytes. Numbers are mostly compared bit for bit. The two random tests use fixed
 * seeds, so a failure comes back in the next run.
 */
#include "storage/record_line.h"
#include "support/printable_bytes.h"

#include <QTest>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace orvant;

namespace {

// What one read should give: a QString asks for readString, a double for readDouble and an int
// for readInt.
using Reads = QVariantList;

// Seventeen significant digits tell any two different doubles apart, so a message about a
// difference in the last bit does not show the same number twice.
QString describe(double value) {
    return QString::number(value, 'g', 17);
}

// Runs the reads of `expected` in order and compares each result exactly.
void checkReads(RecordLineReader& in, const Reads& expected) {
    // The check macros return from this function only, not from the test that called it. A caller
    // that goes on reading must ask currentTestFailed first, as readFails does.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QVariant& want = expected[i];
        // The type stored in the table chooses the call: 5 asks for readInt and 5.0 for
        // readDouble. Writing 5 in a row meant for doubles would quietly test the other method.
        switch (want.typeId()) {
        case QMetaType::QString:
            QCOMPARE(QString::fromStdString(in.readString()), want.toString());
            break;
        case QMetaType::Double: {
            const double got = in.readDouble();
            // QCOMPARE allows a small tolerance for doubles, and == takes 0.0 and -0.0 as equal.
            // Comparing the bits does neither.
            QVERIFY2(std::bit_cast<std::uint64_t>(got) ==
                         std::bit_cast<std::uint64_t>(want.toDouble()),
                     qPrintable(QString("item %1: got %2, want %3")
                                    .arg(i + 1)
                                    .arg(describe(got), describe(want.toDouble()))));
            break;
        }
        case QMetaType::Int:
            QCOMPARE(int(in.readInt()), want.toInt());
            break;
        default:
            QFAIL("unknown expected type");
        }
    }
}

} // namespace

class RecordLineTest : public QObject {
    Q_OBJECT

private slots:
    void readItems_data();
    void readItems();
    void readFails_data();
    void readFails();
    void atEnd();
    void fromFileMissing();
    void writeLine_data();
    void writeLine();
    void stringsSurvive_data();
    void stringsSurvive();
    void serialDateRoundTrips_data();
    void serialDateRoundTrips();
    void anyFiniteDoubleRoundTrips();
    void decimalsReadAsTheGeneralParserReads();
};

void RecordLineTest::readItems_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Reads>("reads");

    QTest::newRow("comma in string")
        << QByteArray("\"Washington, D.C.\",5\r\n") << Reads{"Washington, D.C.", 5};
    QTest::newRow("empty strings") << QByteArray("\"\",\"\"\r\n") << Reads{"", ""};
    // An item with nothing in it is a valid empty string. The same item read as a number raises,
    // as "empty item" in readFails_data shows.
    QTest::newRow("empty unquoted item as string")
        << QByteArray("\"a\",,\"b\"\r\n") << Reads{"a", "", "b"};
    QTest::newRow("negative integer") << QByteArray("-5\r\n") << Reads{-5};
    QTest::newRow("doubles") << QByteArray("-5,-3.5,.5,-.5,0\r\n")
                             << Reads{-5.0, -3.5, 0.5, -0.5, 0.0};
    QTest::newRow("exponent") << QByteArray("1.5E+2,1e-3,2.5E2,-4E-01\r\n")
                              << Reads{150.0, 0.001, 250.0, -0.4};
    QTest::newRow("integral values with a point or exponent")
        << QByteArray("5.,5.0,1E2,-7.000\r\n") << Reads{5, 5, 100, -7};
    // A value halfway between two integers goes to the even one: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2. Both .5 and -0.5 give 0.
    QTest::newRow("fraction in integer field rounds half to even")
        << QByteArray("2.5,3.5,-2.5,2.4,2.6,.5,-0.5\r\n") << Reads{2, 4, -2, 2, 3, 0, 0};
    // The range applies after rounding: 32767.4 becomes 32767, and -32768.5 goes to the even
    // -32768, which still fits.
    QTest::newRow("16-bit bounds")
        << QByteArray("32767,-32768,32767.4,-32768.5\r\n") << Reads{32767, -32768, 32767, -32768};
    // What follows a closing quote is skipped up to the next comma or line end, even if it holds
    // quotes of its own.
    QTest::newRow("junk after closing quote")
        << QByteArray("\"abc\" junk \"x\",7\r\n\"d\"zz\r\n8") << Reads{"abc", 7, "d", 8};
    QTest::newRow("blanks around items")
        << QByteArray("  \"x y\"  ,  12  ,\t-3.5\t \r\n") << Reads{"x y", 12, -3.5};
    QTest::newRow("blanks inside quotes kept") << QByteArray("\"  pad  \"") << Reads{"  pad  "};
    QTest::newRow("unquoted string loses trailing blanks")
        << QByteArray("  Paris   ,1") << Reads{"Paris", 1};
    // A quote opens a string only at the start of an item; further in, it is an ordinary
    // character.
    QTest::newRow("quote inside unquoted item") << QByteArray("ab\"c,1\r\n") << Reads{"ab\"c", 1};
    QTest::newRow("CR line ends") << QByteArray("1\r2\r3\r") << Reads{1, 2, 3};
    QTest::newRow("LF line ends") << QByteArray("1\n2\n3\n") << Reads{1, 2, 3};
    QTest::newRow("mixed line ends")
        << QByteArray("\"a\"\r\n\"b\"\n\"c\"\r4") << Reads{"a", "b", "c", 4};
    // Only CR LF in that order counts as one line end. Here LF ends the first line and CR ends an
    // empty second one, which reads as an empty string.
    QTest::newRow("LF CR is two line ends, an empty item between")
        << QByteArray("\"a\"\n\r\"b\"") << Reads{"a", "", "b"};
    QTest::newRow("last line without line end")
        << QByteArray("\"x\",1\r\n\"y\",2.25") << Reads{"x", 1, "y", 2.25};
    // A line end separates items just as a comma does, so a read that runs past the end of a line
    // takes the first item of the next.
    QTest::newRow("record continues on the next line")
        << QByteArray("\"a\",1\r\n2,3\r\n") << Reads{"a", 1, 2, 3};
    // Items are examined only when they are read, so the bad text and the open quote on the second
    // line raise nothing.
    QTest::newRow("extra items never looked at")
        << QByteArray("1,2\r\nnonsense,\"open") << Reads{1, 2};
    // Without a closing quote the comma and the line end become part of the string, and the CR LF
    // comes back as a single LF.
    QTest::newRow("unclosed string runs to the end")
        << QByteArray("\"abc, def\r\n") << Reads{"abc, def\n"};
    // The sequence EF BC 82 reads back as a plain quote and E2 80 A8 as a line feed. The writer
    // puts out the same two, as "escaped string" in writeLine_data shows.
    QTest::newRow("escaped quote and line break")
        << QByteArray("\"say \xEF\xBC\x82hi\xEF\xBC\x82\xE2\x80\xA8next\"")
        << Reads{"say \"hi\"\nnext"};
    // FC and E3 followed by these letters are not valid UTF-8, so the bytes are taken as
    // Windows-1252.
    QTest::newRow("windows-1252 file")
        << QByteArray("\"Z\xFCrich\",1\r\n\"S\xE3o Paulo\",-3\r\n")
        << Reads{QString::fromUtf8("Zürich"), 1, QString::fromUtf8("São Paulo"), -3};
    QTest::newRow("utf-8 file stays utf-8")
        << QByteArray("\"Z\xC3\xBCrich\",\"\xE6\x9D\xB1\xE4\xBA\xAC\"\r\n")
        << Reads{QString::fromUtf8("Zürich"), QString::fromUtf8("東京")};
}

void RecordLineTest::readItems() {
    QFETCH(QByteArray, file);
    QFETCH(Reads, reads);
    RecordLineReader in = RecordLineReader::fromBytes(toStd(file));
    checkReads(in, reads);
}

void RecordLineTest::readFails_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Reads>("before");    // reads that succeed
    QTest::addColumn<QString>("failing"); // "s", "i" or "d": the read that raises

    QTest::newRow("one item too few") << QByteArray("1,2\r\n") << Reads{1, 2} << "i";
    QTest::newRow("empty file") << QByteArray() << Reads{} << "s";
    // Trailing blanks do not count as one more empty item, so even readString raises here instead
    // of giving an empty string.
    QTest::newRow("only blanks left") << QByteArray("\"a\"\r\n   ") << Reads{"a"} << "s";
    QTest::newRow("above 16 bits") << QByteArray("1,32768") << Reads{1} << "i";
    QTest::newRow("below 16 bits") << QByteArray("-32769") << Reads{} << "i";
    // This is the counterpart of -32768.5 above: 32767.5 rounds to the even 32768, one past the
    // upper bound.
    QTest::newRow("rounds out of 16 bits") << QByteArray("32767.5") << Reads{} << "i";
    // C++ leaves the conversion of a double this large to an integer type undefined, so the range
    // has to be checked while the value is still a double.
    QTest::newRow("huge integer") << QByteArray("1E30") << Reads{} << "i";
    QTest::newRow("word in integer field") << QByteArray("\"x\",abc") << Reads{"x"} << "i";
    QTest::newRow("word in double field") << QByteArray("abc") << Reads{} << "d";
    QTest::newRow("two points") << QByteArray("1.2.3") << Reads{} << "d";
    QTest::newRow("trailing letters") << QByteArray("5x") << Reads{} << "i";
    QTest::newRow("hexadecimal") << QByteArray("0x10") << Reads{} << "i";
    QTest::newRow("lone minus") << QByteArray("-") << Reads{} << "d";
    QTest::newRow("lone point") << QByteArray(".") << Reads{} << "d";
    QTest::newRow("empty item") << QByteArray(",1") << Reads{} << "i";
    // The empty line counts as an item of its own, so the second read fails on it and does not
    // skip ahead to the 2.
    QTest::newRow("empty line") << QByteArray("1\r\n\r\n2") << Reads{1} << "i";
    QTest::newRow("quoted number") << QByteArray("\"5\"") << Reads{} << "i";
    // std::from_chars accepts "nan" and "-inf" as doubles, but the reader must refuse both.
    QTest::newRow("nan") << QByteArray("nan") << Reads{} << "d";
    QTest::newRow("infinity") << QByteArray("-inf") << Reads{} << "d";
    // A value too large for a double raises; it does not turn into infinity.
    QTest::newRow("double overflow") << QByteArray("1e999") << Reads{} << "d";
}

void RecordLineTest::readFails() {
    QFETCH(QByteArray, file);
    QFETCH(Reads, before);
    QFETCH(QString, failing);
    RecordLineReader in = RecordLineReader::fromBytes(toStd(file));
    checkReads(in, before);
    // If an earlier read went wrong, the reader may stand at another item, and the check below
    // would then report a misleading second failure.
    if (QTest::currentTestFailed()) {
        return;
    }
    if (failing == "s") {
        QVERIFY_THROWS_EXCEPTION(RecordReadError, in.readString());
    } else if (failing == "i") {
        QVERIFY_THROWS_EXCEPTION(RecordReadError, in.readInt());
    } else {
        QVERIFY_THROWS_EXCEPTION(RecordReadError, in.readDouble());
    }
}

// The blanks after the last line end hold no item, so atEnd must be true as soon as the string has
// been read.
void RecordLineTest::atEnd() {
    RecordLineReader in = RecordLineReader::fromBytes("1,\"a\"\r\n  ");
    QVERIFY(!in.atEnd());
    QCOMPARE(int(in.readInt()), 1);
    QVERIFY(!in.atEnd());
    QCOMPARE(toBytes(in.readString()), "a");
    QVERIFY(in.atEnd());
}

void RecordLineTest::fromFileMissing() {
    QVERIFY_THROWS_EXCEPTION(RecordReadError,
                             RecordLineReader::fromFile("no-such-directory/orvant.cfg"));
}

// The row number is an index into the list in writeLine, so both lists must keep the same order.
void RecordLineTest::writeLine_data() {
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("row");

    QTest::newRow("mixed items") << QByteArray("\"a b\",-5,0.5,-3.5\r\n") << 0;
    QTest::newRow("empty string") << QByteArray("\"\"\r\n") << 1;
    // The item holds two quotes and a CR LF. Each quote is replaced by its own sequence, while the
    // CR LF becomes one line break, not two.
    QTest::newRow("escaped string")
        << QByteArray("\"a\xEF\xBC\x82q\xEF\xBC\x82\xE2\x80\xA8z\",1\r\n") << 2;
    // A whole double is written without a point. The fraction keeps as many digits as it takes to
    // read back the same double.
    QTest::newRow("whole and fractional days") << QByteArray("45382,45382.083333333336,0\r\n") << 3;
    QTest::newRow("exponent form") << QByteArray("1.5E+20,1E-07,-2.5E-10\r\n") << 4;
    QTest::newRow("integer bounds") << QByteArray("32767,-32768,0\r\n") << 5;
    // NaN and infinity are both written as 0, so they do not survive a round trip. That is why
    // anyFiniteDoubleRoundTrips leaves them out.
    QTest::newRow("no finite value") << QByteArray("0,0\r\n") << 6;
    QTest::newRow("utf-8 written as is") << QByteArray("\"Z\xC3\xBCrich\"\r\n") << 7;
}

void RecordLineTest::writeLine() {
    QFETCH(QByteArray, expected);
    QFETCH(int, row);
    // Items of different types do not fit a table column; the rows pick their items here.
    const std::vector<std::vector<RecordItem>> lines = {
        {std::string("a b"), std::int16_t(-5), 0.5, -3.5},
        {std::string()},
        {std::string("a\"q\"\r\nz"), std::int16_t(1)},
        {45382.0, 45382.0 + 2.0 / 24.0, 0.0},
        {1.5e20, 1e-7, -2.5e-10},
        {std::int16_t(32767), std::int16_t(-32768), std::int16_t(0)},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()},
        {std::string("Z\xC3\xBCrich")},
    };
    RecordLineWriter out;
    // An index past the end of the list makes at() throw, so a row without its items cannot pass
    // unnoticed.
    out.writeLine(lines.at(static_cast<std::size_t>(row)));
    QCOMPARE(toBytes(out.bytes()), expected);
}

// The two columns differ only where the text holds a CR, because every kind of line break comes
// back as LF.
void RecordLineTest::stringsSurvive_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("readBack");
    QTest::newRow("commas") << QByteArray("Washington, D.C., USA")
                            << QByteArray("Washington, D.C., USA");
    QTest::newRow("quotes") << QByteArray("\"quoted\" and \"") << QByteArray("\"quoted\" and \"");
    QTest::newRow("LF") << QByteArray("one\ntwo\n") << QByteArray("one\ntwo\n");
    QTest::newRow("CR LF and CR become LF")
        << QByteArray("one\r\ntwo\rthree") << QByteArray("one\ntwo\nthree");
    QTest::newRow("non-ascii") << QByteArray("S\xC3\xA3o Paulo \xE2\x82\xAC \xF0\x9F\x95\x90")
                               << QByteArray("S\xC3\xA3o Paulo \xE2\x82\xAC \xF0\x9F\x95\x90");
    // These blanks survive because the string is written in quotes; an unquoted item loses the
    // blanks around it.
    QTest::newRow("blanks at both ends") << QByteArray("  x  ") << QByteArray("  x  ");
    QTest::newRow("everything") << QByteArray(" \"a\", b\r\n\xC3\xBC\" ")
                                << QByteArray(" \"a\", b\n\xC3\xBC\" ");
}

// Each string is written between two numbers, so a string that leaked into its neighbours would
// show in them.
void RecordLineTest::stringsSurvive() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, readBack);
    RecordLineWriter out;
    out.writeLine({std::int16_t(1), toStd(text), std::int16_t(2)});
    // Here the string is the only item of its line, so its closing quote is followed directly by
    // the line end.
    out.writeLine({toStd(text)});
    RecordLineReader in = RecordLineReader::fromBytes(out.bytes());
    QCOMPARE(int(in.readInt()), 1);
    QCOMPARE(toBytes(in.readString()), readBack);
    QCOMPARE(int(in.readInt()), 2);
    QCOMPARE(toBytes(in.readString()), readBack);
    QVERIFY(in.atEnd());
}

// Fractions such as 2/24 and 1/86400 have no exact binary form, so a date written with too few
// digits would come back as a neighbouring double.
void RecordLineTest::serialDateRoundTrips_data() {
    QTest::addColumn<double>("date");
    // 30 March 2024 at 02:00, at 23:59:59 and at one second past midnight.
    QTest::newRow("02:00") << 45381.0 + 2.0 / 24.0;
    QTest::newRow("23:59:59") << 45381.0 + 86399.0 / 86400.0;
    QTest::newRow("00:00:01") << 45381.0 + 1.0 / 86400.0;
    QTest::newRow("before 1899") << -1.0 - 1.0 / 3.0;
    QTest::newRow("offset of a third of an hour") << -4.0 / 3.0;
}

void RecordLineTest::serialDateRoundTrips() {
    QFETCH(double, date);
    RecordLineWriter out;
    out.writeLine({date, std::int16_t(0)});
    RecordLineReader in = RecordLineReader::fromBytes(out.bytes());
    // The 0 after the date is read as an integer and shows that the date ended where it should.
    checkReads(in, Reads{date, 0});
}

void RecordLineTest::anyFiniteDoubleRoundTrips() {
    std::mt19937_64 random(20240330);
    RecordLineWriter out;
    std::vector<double> written;
    while (written.size() < 20000) {
        // Random bit patterns reach the very large, the very small and the subnormal values, which
        // evenly spread numbers would hardly touch.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            written.push_back(value);
            out.writeLine({value});
        }
    }
    RecordLineReader in = RecordLineReader::fromBytes(out.bytes());
    for (const double value : written) {
        const double got = in.readDouble();
        if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(value)) {
            QFAIL(qPrintable("read back " + describe(got) + " for " + describe(value)));
        }
    }
    // Nothing may be left over, so the writer put out exactly one item for each value.
    QVERIFY(in.atEnd());
}

// Short decimals are read without the general parser: every decimal of up to 17 digits, with up
// to 24 after the point, must come out bit for bit as the standard library's parser reads it.
void RecordLineTest::decimalsReadAsTheGeneralParserReads() {
    std::mt19937_64 random(20261220);
    // These are the edges: signed zeros, a missing digit on either side of the point, leading
    // zeros and long digit strings. 9007199254740993 is 2^53 + 1, which no double can hold; it
    // lies halfway between two doubles and rounds to 9007199254740992.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "000",
                                      "0.",
                                      ".0",
                                      "-.0",
                                      "5.",
                                      "007.50",
                                      "0.1",
                                      "0.3",
                                      "123456789012345",
                                      "1234567890123456",
                                      "9007199254740993",
                                      "0.0000000000000000000001",
                                      "0.00000000000000000000001",
                                      "46376.2916666667",
                                      "-99999.999999999999"};
    for (int i = 0; i < 20000; ++i) {
        const int length = 1 + static_cast<int>(random() % 17);
        std::string digits;
        for (int d = 0; d < length; ++d) {
            digits += static_cast<char>('0' + random() % 10);
        }
        // This is the number of digits after the point. It runs from 0 to seven more than there
        // are digits, so 17 digits give at most 24.
        const auto point = static_cast<std::size_t>(random() % (digits.size() + 8));
        // With the digits 12345, a point of 2 gives "123.45", 0 gives "12345.", 5 gives ".12345"
        // and 7 gives ".0012345", where the two missing places are filled with zeros.
        std::string text = point <= digits.size()
                               ? digits.substr(0, digits.size() - point) + "." +
                                     digits.substr(digits.size() - point)
                               : "." + std::string(point - digits.size(), '0') + digits;
        texts.push_back(random() % 2 == 0 ? "-" + text : text);
    }
    std::string file;
    for (const std::string& text : texts) {
        file += text + "\r\n";
    }
    RecordLineReader in = RecordLineReader::fromBytes(file);
    for (const std::string& text : texts) {
        double want = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), want);
        // The standard parser must take the whole text without an error, otherwise the value in
        // want would be no fair measure for the reader.
        QVERIFY2(error == std::errc{} && end == text.data() + text.size(), text.c_str());
        const double got = in.readDouble();
        // Comparing the bits also checks the sign of zero, so "-0" must not come back as plain 0.
        if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want)) {
            QFAIL(qPrintable(QString::fromStdString(text) + ": read " + describe(got) +
                             ", the general parser reads " + describe(want)));
        }
    }
}

// No application object is made, since the tests here work on bytes and values alone.
QTEST_APPLESS_MAIN(RecordLineTest)
#include "test_record_line.moc"
