// The palette colours by name: the number each name stands for (the number the files store) and
// the colour a widget gets for it, both written down here rather than taken from the program.

#include "widgets/palette_color.h"

#include <QLabel>
#include <QTest>

using namespace orvant;

// Checks paletteColor() and paintColors() against numbers and colours written out in the rows. One
// test follows each named constant to its stored number, its colour and a label's palette; the
// other casts integers outside the palette to PaletteIndex and expects black.
class PaletteColourTest : public QObject {
    Q_OBJECT
private slots:
    void everyNamedColour_data();
    void everyNamedColour();
    void numbersOutsideThePaletteShowBlack_data();
    void numbersOutsideThePaletteShowBlack();
};

void PaletteColourTest::everyNamedColour_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("storedNumber");
    QTest::addColumn<QColor>("rgb");
    // The braces make each constant a plain int, the type the column was added with; QTest does
    // not convert a value that is streamed in with another type.
    QTest::newRow("black") << int{kBlack} << 0 << QColor(0, 0, 0);
    QTest::newRow("dark blue") << int{kDarkBlue} << 1 << QColor(0, 0, 128);
    QTest::newRow("dark green") << int{kDarkGreen} << 2 << QColor(0, 128, 0);
    QTest::newRow("dark cyan") << int{kDarkCyan} << 3 << QColor(0, 128, 128);
    QTest::newRow("dark red") << int{kDarkRed} << 4 << QColor(128, 0, 0);
    QTest::newRow("dark magenta") << int{kDarkMagenta} << 5 << QColor(128, 0, 128);
    QTest::newRow("dark yellow") << int{kDarkYellow} << 6 << QColor(128, 128, 0);
    QTest::newRow("light grey") << int{kLightGrey} << 7 << QColor(192, 192, 192);
    QTest::newRow("dark grey") << int{kDarkGrey} << 8 << QColor(128, 128, 128);
    QTest::newRow("blue") << int{kBlue} << 9 << QColor(0, 0, 255);
    QTest::newRow("green") << int{kGreen} << 10 << QColor(0, 255, 0);
    QTest::newRow("cyan") << int{kCyan} << 11 << QColor(0, 255, 255);
    QTest::newRow("red") << int{kRed} << 12 << QColor(255, 0, 0);
    QTest::newRow("magenta") << int{kMagenta} << 13 << QColor(255, 0, 255);
    QTest::newRow("yellow") << int{kYellow} << 14 << QColor(255, 255, 0);
    QTest::newRow("white") << int{kWhite} << 15 << QColor(255, 255, 255);
}

void PaletteColourTest::everyNamedColour() {
    QFETCH(int, colour);
    QFETCH(int, storedNumber);
    QFETCH(QColor, rgb);
    // Pins the number itself: swapping two constants together with their colours would pass the
    // colour checks but fail here.
    QCOMPARE(colour, storedNumber);
    QVERIFY(colour < kPaletteSize);
    QCOMPARE(paletteColor(static_cast<PaletteIndex>(colour)), rgb);
    // A widget painted in it shows the same colour, as text and as background.
    QLabel label;
    // One index serves as text and background, so one expected colour answers for both roles. The
    // palette is read, not the pixels, so it does not matter that such text could not be seen.
    paintColors(label, static_cast<PaletteIndex>(colour), static_cast<PaletteIndex>(colour));
    QCOMPARE(label.palette().color(QPalette::WindowText), rgb);
    QCOMPARE(label.palette().color(QPalette::Window), rgb);
}

void PaletteColourTest::numbersOutsideThePaletteShowBlack_data() {
    QTest::addColumn<int>("number");
    // White is 15, so 16 tests the upper bound exactly, as -1 tests the lower one.
    QTest::newRow("one past the last") << 16;
    QTest::newRow("negative") << -1;
    QTest::newRow("far out") << 32767;
}

void PaletteColourTest::numbersOutsideThePaletteShowBlack() {
    QFETCH(int, number);
    QCOMPARE(paletteColor(static_cast<PaletteIndex>(number)), QColor(0, 0, 0));
}

QTEST_MAIN(PaletteColourTest)
#include "test_palette_colour.moc"
