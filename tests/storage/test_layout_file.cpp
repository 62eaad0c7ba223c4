/*
 * Checks the reader and the writer of the layout file against a 188-byte image put together from
 * literal offsets, so that an error shared by the two cannot cancel itself out. One known layout
 * exists in both forms, as a struct and as bytes: the struct is written and compared with the
 * bytes, and the bytes are read and compared with the struct. The other cases start from the same
 * pair and change the old file's size and content, the number of bytes read, or two colour values.
 */
#include "storage/layout_file.h"
#include "support/printable_bytes.h"

#include <QTest>

using namespace orvant;

namespace {

// A layout in which every field has a value of its own, negative places among them.
LayoutState knownLayout() {
    LayoutState l;
    l.mainTop = -300;
    l.mainLeft = 2350;
    l.mainWidth = 4000;
    l.mainHeight = 4725;
    l.mainWindowState = MainWindowState::Minimised;
    l.localClockCity = 1;
    for (int i = 0; i < kClockWindowCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        l.clockShown[k] = static_cast<std::int16_t>(i % 2);
        l.clockTop[k] = static_cast<std::int16_t>(1300 + 600 * i);
        l.clockLeft[k] = static_cast<std::int16_t>(-1500 + i);
        l.clockTextColor[k] = static_cast<std::int16_t>(i);
        l.clockBackColor[k] = static_cast<std::int16_t>(15 - i);
        // The opposite pattern to clockShown, so that mixing up these two fields shows for each
        // clock.
        l.stayOnTop[k] = static_cast<std::int16_t>((i + 1) % 2);
    }
    l.stayOnTop[kMainWindowTopIndex] = 1;
    return l;
}

// The little-endian bytes of a 16-bit value, written out by hand.
void put(QByteArray& bytes, int offset, int value) {
    // Going through 16 bits gives a negative value its two's complement form: -300 becomes 0xFED4,
    // stored as D4 and then FE.
    const auto bits = static_cast<quint16>(static_cast<qint16>(value));
    bytes[offset] = static_cast<char>(bits & 0xFF);
    bytes[offset + 1] = static_cast<char>((bits >> 8) & 0xFF);
}

QByteArray knownLayoutImage() {
    QByteArray bytes(188, '\0');
    put(bytes, 0, -300);
    put(bytes, 2, 2350);
    put(bytes, 4, 4000);
    put(bytes, 6, 4725);
    put(bytes, 8, 1);
    put(bytes, 10, 1);
    // An odd offset: the value covers bytes 59 and 60. Bytes 12 to 58 and 61 to 79 belong to no
    // field and stay zero here.
    put(bytes, 59, 1);
    for (int i = 0; i < 9; ++i) {
        // Six 16-bit values for each clock: the group of clock 8 starts at 176 and its last value
        // ends at 187, the end of the image.
        const int group = 80 + 12 * i;
        put(bytes, group + 0, i % 2);
        put(bytes, group + 2, 1300 + 600 * i);
        put(bytes, group + 4, -1500 + i);
        put(bytes, group + 6, i);
        put(bytes, group + 8, 15 - i);
        put(bytes, group + 10, (i + 1) % 2);
    }
    return bytes;
}

} // namespace

class LayoutFileTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheFixedByteImage();
    void readsTheFixedByteImage();
    void keepsReservedBytesAndTail_data();
    void keepsReservedBytesAndTail();
    void shortFiles_data();
    void shortFiles();
    void coloursOutsideThePaletteTakeTheirDefault();
};

void LayoutFileTest::writesTheFixedByteImage() {
    QCOMPARE(toBytes(layoutFileBytes(knownLayout(), "")), knownLayoutImage());
}

void LayoutFileTest::readsTheFixedByteImage() {
    LayoutState read;
    QVERIFY(readLayoutBytes(toStd(knownLayoutImage()), read));
    QVERIFY(read == knownLayout());
}

void LayoutFileTest::keepsReservedBytesAndTail_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("188 bytes") << 188;
    QTest::newRow("200 bytes: the tail stays") << 200;
    QTest::newRow("170 bytes: grows to 188") << 170;
}

void LayoutFileTest::keepsReservedBytesAndTail() {
    QFETCH(int, size);
    // A file whose every byte is marked: after a save only the fields' bytes may differ.
    QByteArray before(size, '\0');
    for (int i = 0; i < size; ++i) {
        // The marks run from 0xA0 to 0xA6, so a reserved byte that was cleared shows, and the
        // period of seven gives away bytes moved by a place or two.
        before[i] = static_cast<char>(0xA0 + i % 7);
    }
    const QByteArray after = toBytes(layoutFileBytes(knownLayout(), toStd(before)));
    const QByteArray image = knownLayoutImage();
    QCOMPARE(after.size(), std::max(size, 188));
    auto isField = [](int offset) {
        return offset < 12 || offset == 59 || offset == 60 || (offset >= 80 && offset < 188);
    };
    for (int i = 0; i < after.size(); ++i) {
        const char expected = isField(i) ? image[i] : (i < size ? before[i] : '\0');
        QVERIFY2(after[i] == expected, qPrintable(QStringLiteral("byte %1").arg(i)));
    }
}

void LayoutFileTest::shortFiles_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("present");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("159 bytes") << 159 << false;
    // The shortest length accepted is 80 + 12 * 6 + 8, just past the text colour of clock 6.
    QTest::newRow("160 bytes") << 160 << true;
    QTest::newRow("187 bytes") << 187 << true;
}

void LayoutFileTest::shortFiles() {
    QFETCH(int, size);
    QFETCH(bool, present);
    const std::string bytes = toStd(knownLayoutImage().left(size));
    LayoutState read = defaultLayout();
    QCOMPARE(readLayoutBytes(bytes, read), present);
    const LayoutState known = knownLayout();
    if (!present) {
        QVERIFY(read == defaultLayout()); // nothing was read
        return;
    }
    // What the file holds is read; a field cut off keeps the value it had.
    QCOMPARE(read.mainTop, known.mainTop);
    QCOMPARE(read.clockShown[6], known.clockShown[6]);         // bytes 152..153
    QCOMPARE(read.clockTextColor[6], known.clockTextColor[6]); // bytes 158..159
    const LayoutState defaults = defaultLayout();
    QCOMPARE(read.clockBackColor[6],
             size >= 162 ? known.clockBackColor[6] : defaults.clockBackColor[6]);
    // Stored in bytes 186..187: a 187-byte file has only half of this value, and the field keeps
    // its default instead of taking the one byte.
    QCOMPARE(read.stayOnTop[8], size >= 188 ? known.stayOnTop[8] : defaults.stayOnTop[8]);
    QCOMPARE(read.clockTop[8], size >= 182 ? known.clockTop[8] : defaults.clockTop[8]);
}

void LayoutFileTest::coloursOutsideThePaletteTakeTheirDefault() {
    QByteArray bytes = knownLayoutImage();
    // One step beyond each end of the palette, 0 to 15. The image had 2 and 12 in these places, so
    // the 0 and 7 expected below can only be defaults. The file as a whole still counts as read.
    put(bytes, 80 + 12 * 2 + 6, 16); // text colour of clock 2
    put(bytes, 80 + 12 * 3 + 8, -1); // background of clock 3
    LayoutState read;
    QVERIFY(readLayoutBytes(toStd(bytes), read));
    QCOMPARE(read.clockTextColor[2], std::int16_t{0});
    QCOMPARE(read.clockBackColor[3], std::int16_t{7});
    QCOMPARE(read.clockTextColor[3], std::int16_t{3}); // the rest stays as read
}

QTEST_APPLESS_MAIN(LayoutFileTest)
#include "test_layout_file.moc"
