/*
 * Checks the conversions between a file's bytes and its text: whether bytes are valid UTF-8, how a
 * whole file is decoded, and how quotes and line breaks are replaced for storage and turned back.
 * The cases sit in tables: a method ending in _data adds the rows, and the method of the same name
 * without the ending fetches one row by column name and compares exact bytes. The last pair works
 * differently and holds unescapeRecordString against a slower reader written out here, over random
 * inputs. No state is kept between rows, so one can be added or run alone.
 */
#include "storage/text_codec.h"
#include "support/printable_bytes.h"

#include <QTest>
#include <random>

using namespace orvant;

class TextCodecTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: it calls the _data slot first, then runs the other once for
    // each row. Renaming one of a pair without the other breaks the link.
    void utf8Validity_data();
    void utf8Validity();
    void utf8ValidityAnywhereInALongText_data();
    void utf8ValidityAnywhereInALongText();
    void windows1252HighControls_data();
    void windows1252HighControls();
    void decodeFile_data();
    void decodeFile();
    void escape_data();
    void escape();
    void unescape_data();
    void unescape();
    void unescapeAsByteByByte_data();
    void unescapeAsByteByByte();
};

void TextCodecTest::utf8Validity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // No bytes at all count as valid, so an empty file is not taken for another encoding.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ascii") << QByteArray("\"London\",0,0\r\n") << true;
    QTest::newRow("two-byte") << QByteArray("Z\xC3\xBCrich") << true;
    QTest::newRow("three-byte") << QByteArray("\xE6\x9D\xB1\xE4\xBA\xAC") << true;
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x95\x90") << true;
    // F4 8F BF BF is U+10FFFF. The row "above U+10FFFF" is the very next code point, so the two
    // together pin the limit from both sides.
    QTest::newRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF") << true;
    QTest::newRow("latin-1 byte") << QByteArray("Z\xFCrich") << false;
    QTest::newRow("stray continuation") << QByteArray("a\x80") << false;
    QTest::newRow("cut at end") << QByteArray("ab\xC3") << false;
    QTest::newRow("cut four-byte") << QByteArray("\xF0\x9F\x95") << false;
    QTest::newRow("lead without continuation") << QByteArray("\xC3z") << false;
    // An overlong form spends more bytes than the code point needs. C0 80 would be U+0000 in two
    // bytes, and E0 80 AF in the next row would be a slash, 2F, in three.
    QTest::newRow("overlong two-byte") << QByteArray("\xC0\x80") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xE0\x80\xAF") << false;
    // ED A0 80 has the right shape for three bytes but works out to U+D800, the first surrogate,
    // which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("byte FF") << QByteArray("\xFF") << false;
}

void TextCodecTest::utf8Validity() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(isValidUtf8(toStd(bytes)), valid);
}

void TextCodecTest::utf8ValidityAnywhereInALongText_data() {
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two-byte") << QByteArray("\xC3\xBC") << true;
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x95\x90") << true;
    QTest::newRow("latin-1 byte") << QByteArray("\xFC") << false;
    QTest::newRow("stray continuation") << QByteArray("\x80") << false;
    // The z is an ordinary ASCII byte, so the fault shows only if the check remembers that C3
    // still wants a continuation.
    QTest::newRow("lead without continuation") << QByteArray("\xC3z") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
}

// The piece at every place of a long ASCII text, before, across and after each run of eight.
void TextCodecTest::utf8ValidityAnywhereInALongText() {
    QFETCH(QByteArray, piece);
    QFETCH(bool, valid);
    // The text is 39 bytes, four runs of eight and seven left over, so the moving piece also lands
    // in a last run that is not full.
    const QByteArray ascii("\"Alarm 1234\",46406.375,\"Berlin\",1,2,0\r\n");
    // The bound includes the size itself: at 39, mid() gives nothing and the piece ends the text.
    // That makes 40 places for each piece.
    for (qsizetype at = 0; at <= ascii.size(); ++at) {
        const QByteArray text = ascii.left(at) + piece + ascii.mid(at);
        QVERIFY2(isValidUtf8(toStd(text)) == valid, qPrintable(QString::number(at)));
    }
    // A cut sequence at the very end, after a long run.
    QVERIFY(!isValidUtf8(toStd(ascii + piece.left(piece.size() - 1))) || piece.size() == 1);
}

void TextCodecTest::windows1252HighControls_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<QByteArray>("utf8");
    // Entry i belongs to byte 0x80 + i, so the order matters. Windows-1252 assigns no character to
    // 81, 8D, 8F, 90 and 9D; these are expected as the control of the same number, for example 81
    // as U+0081, written C2 81.
    const char* expected[32] = {
        "€", "\xC2\x81", "‚",        "ƒ", "„",        "…",        "†", "‡",        "ˆ", "‰", "Š",
        "‹", "Œ",        "\xC2\x8D", "Ž", "\xC2\x8F", "\xC2\x90", "‘", "’",        "“", "”", "•",
        "–", "—",        "˜",        "™", "š",        "›",        "œ", "\xC2\x9D", "ž", "Ÿ",
    };
    for (int i = 0; i < 32; ++i) {
        const int byte = 0x80 + i;
        // The row is named after its byte, so i = 2 is reported as 0x82.
        QTest::addRow("0x%02X", byte) << byte << QByteArray(expected[i]);
    }
}

// Each byte stands in a file that is otherwise plain, so the file is not valid UTF-8.
void TextCodecTest::windows1252HighControls() {
    QFETCH(int, byte);
    QFETCH(QByteArray, utf8);
    const std::string file = std::string("<") + static_cast<char>(byte) + ">";
    QCOMPARE(toBytes(decodeFileText(file)), "<" + utf8 + ">");
}

void TextCodecTest::decodeFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("ascii unchanged")
        << QByteArray("\"Paris\",1\r\n") << QByteArray("\"Paris\",1\r\n");
    QTest::newRow("utf-8 unchanged") << QByteArray("\"Z\xC3\xBCrich\",\"S\xC3\xA3o Paulo\"")
                                     << QByteArray("\"Z\xC3\xBCrich\",\"S\xC3\xA3o Paulo\"");
    QTest::newRow("windows-1252 letters") << QByteArray("\"Z\xFCrich\",\"S\xE3o Paulo\"")
                                          << QByteArray("\"Z\xC3\xBCrich\",\"S\xC3\xA3o Paulo\"");
    // From A0 up, the byte is itself the code point. A0 to BF become C2 and the same byte; from C0
    // on the lead is C3 and the second byte is 0x40 lower, so C0 gives C3 80 and FF gives C3 BF.
    QTest::newRow("latin range ends")
        << QByteArray("\xA0\xFF\xC0") << QByteArray("\xC2\xA0\xC3\xBF\xC3\x80");
    // One invalid byte makes the whole file Windows-1252, including bytes that looked like UTF-8.
    QTest::newRow("mixed file decoded as a whole")
        << QByteArray("\xC3\xBC \xFC") << QByteArray("\xC3\x83\xC2\xBC \xC3\xBC");
    // A byte-order mark, as Notepad writes it, is no part of the text; only a leading one is.
    QTest::newRow("byte-order mark dropped")
        << QByteArray("\xEF\xBB\xBF\"Z\xC3\xBCrich\"") << QByteArray("\"Z\xC3\xBCrich\"");
    // The mark has to go even when the rest is not UTF-8. Kept, its three bytes would be decoded
    // as three Windows-1252 letters before the text.
    QTest::newRow("byte-order mark before windows-1252 text")
        << QByteArray("\xEF\xBB\xBF\"Z\xFCrich\"") << QByteArray("\"Z\xC3\xBCrich\"");
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("");
    QTest::newRow("byte-order mark inside kept")
        << QByteArray("a\xEF\xBB\xBF") << QByteArray("a\xEF\xBB\xBF");
}

void TextCodecTest::decodeFile() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, text);
    const std::string decoded = decodeFileText(toStd(file));
    QCOMPARE(toBytes(decoded), text);
    // Whatever the file's encoding was, the result must be UTF-8, so later code need not ask
    // again.
    QVERIFY(isValidUtf8(decoded));
}

void TextCodecTest::escape_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("plain") << QByteArray("New York, NY") << QByteArray("New York, NY");
    // A quote is stored as U+FF02, bytes EF BC 82, and a line break as U+2028, bytes E2 80 A8, so
    // neither a raw quote nor a raw break is left in the stored string.
    QTest::newRow("quotes") << QByteArray("say \"hi\"")
                            << QByteArray("say \xEF\xBC\x82hi\xEF\xBC\x82");
    // The expected literal is split because b is a hex digit: in one piece, the compiler would
    // read \xA8b as a single escape.
    QTest::newRow("LF") << QByteArray("a\nb")
                        << QByteArray("a\xE2\x80\xA8"
                                      "b");
    QTest::newRow("CR LF is one break") << QByteArray("a\r\nb")
                                        << QByteArray("a\xE2\x80\xA8"
                                                      "b");
    QTest::newRow("lone CR") << QByteArray("a\rb")
                             << QByteArray("a\xE2\x80\xA8"
                                           "b");
    // Only CR followed by LF makes a pair. Here LF is one break and the CR after it, followed by
    // b, is another.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb")
                                         << QByteArray("a\xE2\x80\xA8\xE2\x80\xA8"
                                                       "b");
    // The last CR has nothing behind it, so looking ahead for an LF must stop at the end of the
    // text.
    QTest::newRow("break at the ends")
        << QByteArray("\r\nx\r") << QByteArray("\xE2\x80\xA8x\xE2\x80\xA8");
    // The second character, E2 80 9C, shares two bytes with the stored line break and must still
    // pass unchanged.
    QTest::newRow("non-ascii untouched")
        << QByteArray("\xC3\xBC\xE2\x80\x9C") << QByteArray("\xC3\xBC\xE2\x80\x9C");
}

void TextCodecTest::escape() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stored);
    QCOMPARE(toBytes(escapeRecordString(toStd(text))), stored);
}

// Reading back is not an exact inverse of escape: each kind of break returns as a single LF, so a
// text with CR LF comes back with LF.
void TextCodecTest::unescape_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("Rio de Janeiro") << QByteArray("Rio de Janeiro");
    QTest::newRow("quote and break")
        << QByteArray("\xEF\xBC\x82q\xEF\xBC\x82\xE2\x80\xA8z") << QByteArray("\"q\"\nz");
    QTest::newRow("raw CR LF and CR") << QByteArray("a\r\nb\rc") << QByteArray("a\nb\nc");
    // Neighbouring characters of the two markers stay as they are.
    QTest::newRow("similar characters")
        << QByteArray("\xEF\xBC\x81\xE2\x80\xA9") << QByteArray("\xEF\xBC\x81\xE2\x80\xA9");
    QTest::newRow("cut marker") << QByteArray("x\xE2\x80") << QByteArray("x\xE2\x80");
    QTest::newRow("cut quote at the end") << QByteArray("x\xEF\xBC") << QByteArray("x\xEF\xBC");
    QTest::newRow("markers at both ends")
        << QByteArray("\xE2\x80\xA8mid\xEF\xBC\x82") << QByteArray("\nmid\"");
    // After the three markers come CR, CR LF and LF. The first CR stands alone, the next pairs
    // with its LF, and the last LF is plain, which makes three breaks.
    QTest::newRow("markers back to back")
        << QByteArray("\xEF\xBC\x82\xE2\x80\xA8\xEF\xBC\x82\r\r\n\n") << QByteArray("\"\n\"\n\n\n");
    // A lead byte that begins nothing, right before a marker: the marker is still read.
    QTest::newRow("lead byte before a marker")
        << QByteArray("\xEF\xEF\xBC\x82\xE2\xE2\x80\xA8") << QByteArray("\xEF\"\xE2\n");
    // E2 82 AC leaves the line break marker at its second byte, and EF BC A1 leaves the quote
    // marker at its third, so comparing the lead byte alone would not do.
    QTest::newRow("other characters of the same lead bytes")
        << QByteArray("\xE2\x82\xAC 5 \xEF\xBC\xA1") << QByteArray("\xE2\x82\xAC 5 \xEF\xBC\xA1");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TextCodecTest::unescape() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, text);
    QCOMPARE(toBytes(unescapeRecordString(toStd(stored))), text);
}

namespace {

// The reader as it was first written, a character at a time: the reference the faster one must
// match byte for byte on any input.
std::string unescapedByteByByte(std::string_view stored) {
    constexpr std::string_view quote = "\xEF\xBC\x82";
    constexpr std::string_view lineBreak = "\xE2\x80\xA8";
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::string_view rest = stored.substr(i);
        if (rest.starts_with(quote)) {
            out += '"';
            // The loop's own ++i steps over the last byte of the marker, so a three-byte marker
            // adds two here.
            i += quote.size() - 1;
        } else if (rest.starts_with(lineBreak)) {
            out += '\n';
            i += lineBreak.size() - 1;
        } else if (stored[i] == '\r') {
            // The bound is tested before the next byte is read. A CR at the very end therefore
            // still gives one break.
            if (i + 1 < stored.size() && stored[i + 1] == '\n') {
                ++i;
            }
            out += '\n';
        } else {
            // One byte is copied and the search starts again at the next. With EF EF BC 82 the
            // first EF is kept and the marker after it is still found.
            out += stored[i];
        }
    }
    return out;
}

} // namespace

void TextCodecTest::unescapeAsByteByByte_data() {
    QTest::addColumn<QByteArray>("pieces");
    QTest::addColumn<int>("maxLength");
    // Strings drawn from pieces that make markers, parts of markers and their neighbours.
    const QByteArray markerBytes("\xEF\xBC\x82\xE2\x80\xA8\r\n");
    // Short strings put cut markers and lone CRs at the end of the input often.
    QTest::newRow("marker bytes, short") << markerBytes << 8;
    QTest::newRow("marker bytes and letters, long") << (markerBytes + "ab\"") << 200;
    // An empty set of pieces is the sign to draw from all 256 byte values.
    QTest::newRow("every byte") << QByteArray() << 64;
}

void TextCodecTest::unescapeAsByteByByte() {
    QFETCH(QByteArray, pieces);
    QFETCH(int, maxLength);
    // The fixed seed gives the same inputs on each run of one build, so a failure can be repeated.
    std::mt19937 random(20261221);
    // The length counts draws, not bytes. A whole marker adds up to three bytes, so eight draws
    // can give 24.
    std::uniform_int_distribution<int> length(0, maxLength);
    const std::string_view markers[] = {"\xEF\xBC\x82", "\xE2\x80\xA8", "\r\n"};
    for (int round = 0; round < 20000; ++round) {
        std::string stored;
        const int n = length(random);
        for (int k = 0; k < n; ++k) {
            const unsigned draw = random();
            // One draw in five adds a complete marker, since single random bytes would seldom line
            // up into one. A draw of 10 is divisible by 5, and 10 / 5 % 3 is 2, which picks CR LF.
            if (draw % 5 == 0) {
                stored += markers[(draw / 5) % 3];
            } else if (pieces.isEmpty()) {
                stored += static_cast<char>(draw >> 8);
            } else {
                // The higher bits choose the piece, apart from the remainder tested above. With
                // the eight marker bytes, a draw of 769 is no multiple of 5, and 769 >> 8 is 3,
                // which picks E2.
                stored += pieces[static_cast<qsizetype>((draw >> 8) % pieces.size())];
            }
        }
        const std::string expected = unescapedByteByByte(stored);
        const std::string got = unescapeRecordString(stored);
        // Comparing the strings directly keeps toBytes out of the rounds that agree.
        if (got != expected) {
            QCOMPARE(toBytes(got), toBytes(expected)); // prints the bytes of the first difference
            QCOMPARE(toBytes(stored), QByteArray("that input"));
        }
    }
}

// No application object is created, as the codec is tested without one. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TextCodecTest)
#include "test_text_codec.moc"
