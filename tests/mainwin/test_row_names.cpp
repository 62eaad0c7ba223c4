// The rows' widths: one width for every name and time bar, a long name elided, the window never
// wider than the screen, and the whole name still used where the program names the row.

#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "mainwin/row_names.h"
#include "support/program_fixture.h"

#include <QScreen>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

class TestRowNames : public QObject {
    Q_OBJECT
private slots:
    void everyBarHasOneWidth_data();
    void everyBarHasOneWidth();
    void taskbarCaptionKeepsTheWholeName();
};

void TestRowNames::everyBarHasOneWidth_data() {
    QTest::addColumn<QString>("name"); // of row 7
    QTest::addColumn<int>("mainBold");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short names") << QStringLiteral("Oslo") << 0 << false;
    QTest::newRow("14 wide characters, bold") << QStringLiteral("WWWWWWWWWWWWWW") << 1 << false;
    QTest::newRow("thousands of characters") << QString(5000, QLatin1Char('M')) << 0 << true;
}

void TestRowNames::everyBarHasOneWidth() {
    QFETCH(QString, name);
    QFETCH(int, mainBold);
    QFETCH(bool, elided);
    ProgramFixture f;
    writeWorldConfig(f, 0, [&](SlotTable& table, Setup& setup) {
        table.slot[7].name = name.toStdString();
        setup.mainBold = std::int16_t(mainBold);
    });
    f.platform.setNow(2027, 3, 10, 9, 0, 0);
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    mainWindow.adjustSize();
    const int width = mainWindow.rowTimes[0]->width();
    for (std::size_t i = 0; i < kRowCount; ++i) {
        QCOMPARE(mainWindow.rowNames[i]->width(), width);
        QCOMPARE(mainWindow.rowTimes[i]->width(), width);
        // Both columns line up.
        QCOMPARE(mainWindow.rowNames[i]->x(), mainWindow.rowTimes[i]->x());
        QCOMPARE(mainWindow.rowNames[i]->x(), mainWindow.rowNames[i < 6 ? 0 : 6]->x());
    }
    const QFontMetrics metrics(mainWindow.rowNames[7]->font());
    QVERIFY(metrics.horizontalAdvance(mainWindow.rowNames[7]->text()) <= width);
    // The name as shown: whole when it fits, else cut with an ellipsis, the whole one its tip.
    if (elided) {
        QVERIFY(mainWindow.rowNames[7]->text().endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(mainWindow.rowNames[7]->text().chopped(1)));
        QCOMPARE(mainWindow.rowNames[7]->toolTip(), name);
    } else {
        QCOMPARE(mainWindow.rowNames[7]->text(), name);
        QVERIFY(mainWindow.rowNames[7]->toolTip().isEmpty());
    }
    QCOMPARE(rowName(mainWindow, 7), name);
    const QRect screen = mainWindow.screen()->availableGeometry();
    QVERIFY2(mainWindow.frameGeometry().width() <= screen.width(),
             qPrintable(QString::number(mainWindow.frameGeometry().width())));
    QVERIFY(mainWindow.minimumSizeHint().width() <= screen.width());

    // A shorter name takes its place whole; the bars stay one width.
    setRowName(mainWindow, 7, QStringLiteral("Rome"));
    QCOMPARE(mainWindow.rowNames[7]->text(), "Rome");
    QVERIFY(mainWindow.rowNames[7]->toolTip().isEmpty());
    QCOMPARE(mainWindow.rowNames[7]->width(), mainWindow.rowTimes[3]->width());
}

void TestRowNames::taskbarCaptionKeepsTheWholeName() {
    const QString name(300, QLatin1Char('N'));
    ProgramFixture f;
    writeWorldConfig(f, 0, [&](SlotTable& table, Setup& setup) {
        table.slot[1].name = name.toStdString();
        setup.taskbarSlot = 1;
    });
    f.platform.setNow(2027, 3, 10, 9, 0, 0);
    QVERIFY(f.start());
    MainWindow& mainWindow = *f.program->windows.main;
    QVERIFY(mainWindow.rowNames[1]->text() != name);
    mainWindow.setWindowState(Qt::WindowMinimized);
    QCOMPARE(mainWindow.windowTitle(), name + QStringLiteral("  03:00"));
}

QTEST_MAIN(TestRowNames)
#include "test_row_names.moc"
