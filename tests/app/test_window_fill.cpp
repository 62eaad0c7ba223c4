// Windows of a fixed height use it: the main window's rows and the local clock's folded-out
// frames reach down to their bottom edge instead of leaving an empty band there.

#include "clocks/clock_fixture.h"
#include "mainwin/dst_notice.h"
#include "mainwin/main_window.h"
#include "program/twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

class WindowFillTest : public QObject {
    Q_OBJECT
private slots:
    void lastControlReachesTheBottom_data();
    void lastControlReachesTheBottom();
    void noticeLinesAreWhole_data();
    void noticeLinesAreWhole();
};

namespace {

// The main window's size once arranged, in twips.
constexpr int kMainWidth = 4000;
constexpr int kMainHeight = 4725;

// Rows spread over the height, so no band wider than a frame's margin and a line's gap.
constexpr int kWidestBand = 12;

struct Measured {
    QWidget* last;      // the lowest control
    QWidget* container; // what it stands in
};

Measured open(Program& p, const QString& window) {
    if (window == "main window") {
        MainWindow& mainWindow = *p.windows.main;
        mainWindow.resize(twipsToPixels(kMainWidth), twipsToPixels(kMainHeight));
        return {mainWindow.rowTimes[5], mainWindow.centralWidget()};
    }
    LocalClock* local = localClock(p);
    QTest::mouseDClick(control<TimeLabel>(local, "time1"), Qt::LeftButton);
    if (window == "local clock panel") {
        return {control<QPushButton>(local, "bn_exit"), control<QFrame>(local, "controlframe")};
    }
    QTest::mouseClick(control<QPushButton>(local, "bn_clocks"), Qt::LeftButton);
    return {control<QPushButton>(local, "bn_done"), control<QGroupBox>(local, "clockframe")};
}

} // namespace

void WindowFillTest::lastControlReachesTheBottom_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main window";
    QTest::newRow("local clock panel") << "local clock panel";
    QTest::newRow("enable clocks") << "enable clocks";
}

void WindowFillTest::lastControlReachesTheBottom() {
    QFETCH(QString, window);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, enable({0})));
    const Measured m = open(*f.program, window);
    QVERIFY(m.last->isVisible() && m.container->isVisible());
    QCoreApplication::processEvents(); // the layouts settle

    const int lastBottom = m.last->mapTo(m.container, QPoint(0, m.last->height())).y();
    const int band = m.container->height() - lastBottom;
    QVERIFY2(band >= 0, "the last control lies inside its window");
    QVERIFY2(band <= kWidestBand, qPrintable(QStringLiteral("%1 px stay empty below %2 in %3 px")
                                                 .arg(band)
                                                 .arg(m.last->objectName())
                                                 .arg(m.container->height())));
}

void WindowFillTest::noticeLinesAreWhole_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the change") << "lb_dst"
                                << QStringList{"Daylight Savings Time", "of Local Time Zone",
                                               "has changed"};
    QTest::newRow("what followed")
        << "lb_dst1" << QStringList{"ORVANT's times", "have followed it", "No clock needs setting"};
}

// The summer-time notice reads phrase by phrase, one whole phrase to a line, in the main
// window's arranged width.
void WindowFillTest::noticeLinesAreWhole() {
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    ProgramFixture f;
    QVERIFY(startWithLayout(f, {}));
    MainWindow& mainWindow = *f.program->windows.main;
    mainWindow.resize(twipsToPixels(kMainWidth), twipsToPixels(kMainHeight));
    mainWindow.summerTimeNotice->present(QStringLiteral("for  + 1  hour"));
    QCoreApplication::processEvents();
    auto* shown = mainWindow.summerTimeNotice->findChild<QLabel*>(label);
    QVERIFY(shown != nullptr && shown->isVisible());

    QCOMPARE(shown->text().split(QLatin1Char('\n')), lines);
    const QFontMetrics metrics(shown->font());
    // A line that had to break adds a whole line's height.
    const int needed = shown->heightForWidth(shown->contentsRect().width());
    QVERIFY2(needed < lines.size() * metrics.height() + metrics.height() / 2,
             qPrintable(QStringLiteral("%1 px for %2 lines of %3 px")
                            .arg(needed)
                            .arg(lines.size())
                            .arg(metrics.height())));
}

QTEST_MAIN(WindowFillTest)
#include "test_window_fill.moc"
