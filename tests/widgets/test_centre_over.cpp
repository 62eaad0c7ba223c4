// Where a dialog opens: over the window it came from and out from under the windows that stay
// on top, held against a search of every place on the screen; on a screen of 1280 by 1024
// pixels at the scale the test runs at (QT_SCALE_FACTOR).

#include "platform/window_placement.h"
#include "widgets/centre_over.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

using namespace orvant;

namespace {

// The least squared distance from `wanted`'s corner to a corner that keeps a window of its size
// inside `area` and off every one of `onTop`, trying every pixel: nothing when none does.
std::optional<long long> nearestFreeDistance(const QRect& wanted, const QRect& area,
                                             const QList<QRect>& onTop) {
    std::optional<long long> best;
    for (int y = area.top(); y + wanted.height() - 1 <= area.bottom(); ++y) {
        for (int x = area.left(); x + wanted.width() - 1 <= area.right(); ++x) {
            const QRect place(QPoint(x, y), wanted.size());
            bool free = true;
            for (const QRect& r : onTop) {
                if (r.intersects(place)) {
                    free = false;
                    // Every place further right up to the clock's right edge overlaps it too.
                    x = r.right();
                    break;
                }
            }
            if (free) {
                const long long dx = x - wanted.left();
                const long long dy = y - wanted.top();
                if (!best || dx * dx + dy * dy < *best) {
                    best = dx * dx + dy * dy;
                }
            }
        }
    }
    return best;
}

long long coveredPixels(const QRect& place, const QList<QRect>& onTop) {
    long long covered = 0;
    for (const QRect& r : onTop) {
        const QRect shared = r.intersected(place);
        covered += static_cast<long long>(shared.width()) * shared.height();
    }
    return covered;
}

// The fewest pixels `onTop` covers of a window of `size` anywhere inside `area`, trying every
// pixel.
long long leastCoveredPixels(QSize size, const QRect& area, const QList<QRect>& onTop) {
    std::optional<long long> least;
    for (int y = area.top(); y + size.height() - 1 <= area.bottom(); ++y) {
        for (int x = area.left(); x + size.width() - 1 <= area.right(); ++x) {
            const long long covered = coveredPixels(QRect(QPoint(x, y), size), onTop);
            if (!least || covered < *least) {
                least = covered;
            }
        }
    }
    return least.value_or(-1);
}

long long squaredDistance(QPoint a, QPoint b) {
    const long long dx = a.x() - b.x();
    const long long dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// The clocks where a first start puts them, in logical pixels (15 twips each): the local clock
// at the top, the eight separate clocks in a column at the left edge.
QList<QRect> firstStartClocks() {
    QList<QRect> clocks{QRect(433, 3, 181, 41)};
    for (int i = 0; i < 8; ++i) {
        clocks << QRect(6, 86 + 40 * i, 139, 37);
    }
    return clocks;
}

// Clocks side by side over all of `area`.
QList<QRect> clocksEverywhere(const QRect& area) {
    QList<QRect> clocks;
    for (int y = area.top(); y <= area.bottom(); y += 37) {
        for (int x = area.left(); x <= area.right(); x += 139) {
            clocks << QRect(x, y, 139, 37);
        }
    }
    return clocks;
}

QList<QRect> scatteredClocks(unsigned seed, const QRect& area) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(area.left() - 60, area.right() - 60);
    std::uniform_int_distribution<int> y(area.top() - 20, area.bottom() - 20);
    QList<QRect> clocks;
    for (int i = 0; i < 9; ++i) {
        clocks << QRect(x(random), y(random), 139, 37);
    }
    return clocks;
}

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A stand-in for a clock: a frameless tool window, kept on top or not.
std::unique_ptr<QWidget> clockAt(const QRect& place, bool onTop) {
    auto clock = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    clock->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    clock->setGeometry(place);
    clock->show();
    return clock;
}

} // namespace

class CentreOverTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nearestClearPlace_data();
    void nearestClearPlace();
    void leastCoveredPlace_data();
    void leastCoveredPlace();
    void modalDialogOpensClearOfTheClocks_data();
    void modalDialogOpensClearOfTheClocks();
    void dialogOverAWindowOnTopStaysOnTop();
};

void CentreOverTest::initTestCase() {
    // The screen the test means: 1280 by 1024 pixels, the scale making it smaller in logical ones.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE((QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize(),
             QSize(1280, 1024));
    placeModalWindows(*qApp);
}

void CentreOverTest::nearestClearPlace_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QList<QRect>>("onTop");
    const QRect area = screenArea();
    const QPoint middle = area.center();
    auto over = [&](QSize size, QPoint centre) {
        QRect r(QPoint(), size);
        r.moveCenter(centre);
        return r;
    };
    QTest::newRow("nothing on top") << over({420, 330}, middle) << QList<QRect>{};
    QTest::newRow("first-start clocks, dialog at the left edge")
        << QRect(area.left() + 70, area.top() + 120, 420, 330) << firstStartClocks();
    QTest::newRow("first-start clocks, a small box at the top left")
        << QRect(area.topLeft(), QSize(260, 120)) << firstStartClocks();
    QTest::newRow("a clock in the middle")
        << over({300, 200}, middle) << QList<QRect>{over({139, 37}, middle)};
    // The nearest free place is to the left of a column of clocks, above a row of them.
    QTest::newRow("a column of clocks right of the middle")
        << over({300, 200}, middle)
        << QList<QRect>{QRect(middle.x() + 100, area.top(), 139, area.height())};
    QTest::newRow("a row of clocks below the middle")
        << over({300, 200}, middle)
        << QList<QRect>{QRect(area.left(), middle.y() + 60, area.width(), 37)};
    QTest::newRow("clocks everywhere") << over({300, 200}, middle) << clocksEverywhere(area);
    QTest::newRow("clocks everywhere but a corner") << over({200, 100}, middle) << [&] {
        QList<QRect> clocks;
        for (const QRect& r : clocksEverywhere(area)) {
            if (!r.intersects(QRect(area.right() - 400, area.bottom() - 200, 400, 200))) {
                clocks << r;
            }
        }
        return clocks;
    }();
    QTest::newRow("a dialog larger than the screen")
        << QRect(area.topLeft(), area.size() + QSize(10, 10)) << QList<QRect>{};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        QTest::addRow("scattered clocks %u", seed)
            << over({360, 260}, middle + QPoint(int(seed) * 23 - 80, int(seed) * 11 - 40))
            << scatteredClocks(seed, area);
    }
}

void CentreOverTest::nearestClearPlace() {
    QFETCH(QRect, wanted);
    QFETCH(QList<QRect>, onTop);
    const QRect area = screenArea();
    const std::optional<CoveredPlace> least = orvant::leastCoveredPlace(wanted, area, onTop);
    const std::optional<long long> reference = nearestFreeDistance(wanted, area, onTop);
    // A clear place, where there is one, is the nearest of the clear places.
    const bool clear = least && least->covered == 0;
    QCOMPARE(clear, reference.has_value());
    if (!clear) {
        return;
    }
    const std::optional<QPoint> placed = least->corner;
    const QRect frame(*placed, wanted.size());
    QVERIFY(area.contains(frame));
    for (const QRect& clock : onTop) {
        QVERIFY2(!clock.intersects(frame),
                 qPrintable(QStringLiteral("under %1,%2").arg(clock.x()).arg(clock.y())));
    }
    QCOMPARE(squaredDistance(*placed, wanted.topLeft()), *reference);
}

void CentreOverTest::leastCoveredPlace_data() {
    // A small screen, so that the reference can try every pixel.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QList<QRect>>("onTop");
    const QRect area(0, 0, 320, 240);
    QList<QRect> column{QRect(0, 200, 60, 40)};
    for (int y = 0; y < 200; y += 40) {
        column << QRect(0, y, 60, 37);
    }
    // As the help at scale 2: too tall to pass under the clock at the top, too wide to pass
    // beside it and the column at once.
    QTest::newRow("a tall window, the clock at the top and a column")
        << area << QRect(0, 0, 250, 230) << (QList<QRect>{QRect(200, 0, 90, 20)} + column);
    QTest::newRow("clocks everywhere") << area << QRect(30, 30, 150, 100) << [&] {
        QList<QRect> clocks;
        for (int y = 0; y < 240; y += 40) {
            for (int x = 0; x < 320; x += 80) {
                clocks << QRect(x, y, 70, 37);
            }
        }
        return clocks;
    }();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        QTest::addRow("scattered clocks %u", seed)
            << area << QRect(80, 60, 200, 150) << scatteredClocks(seed, area);
    }
}

void CentreOverTest::leastCoveredPlace() {
    QFETCH(QRect, area);
    QFETCH(QRect, wanted);
    QFETCH(QList<QRect>, onTop);
    const std::optional<CoveredPlace> placed = orvant::leastCoveredPlace(wanted, area, onTop);
    QVERIFY(placed.has_value());
    const QRect frame(placed->corner, wanted.size());
    QVERIFY(area.contains(frame));
    QCOMPARE(placed->covered, coveredPixels(frame, onTop));
    QCOMPARE(placed->covered, leastCoveredPixels(wanted.size(), area, onTop));
}

void CentreOverTest::modalDialogOpensClearOfTheClocks_data() {
    QTest::addColumn<QList<QRect>>("clocks");
    QTest::addColumn<bool>("clocksOnTop");
    QTest::addColumn<bool>("clearPlaceExists");
    // A modal dialog of the main window, or a window of its own (as the help is) that asks to
    // be placed clear of the clocks when first shown, over the active window.
    QTest::addColumn<bool>("modal");
    const QRect area = screenArea();
    const QList<QRect> overMain{QRect(area.left() + 170, area.top() + 120, 139, 37),
                                QRect(area.left() + 170, area.top() + 160, 139, 37)};
    for (const bool modal : {true, false}) {
        const char* kind = modal ? "modal" : "own window";
        QTest::addRow("%s, first-start clocks", kind)
            << firstStartClocks() << true << true << modal;
        QTest::addRow("%s, first-start clocks, not on top", kind)
            << firstStartClocks() << false << true << modal;
        QTest::addRow("%s, a clock over the main window", kind)
            << overMain << true << true << modal;
        QTest::addRow("%s, clocks everywhere", kind)
            << clocksEverywhere(area) << true << false << modal;
    }
}

void CentreOverTest::modalDialogOpensClearOfTheClocks() {
    QFETCH(QList<QRect>, clocks);
    QFETCH(bool, clocksOnTop);
    QFETCH(bool, clearPlaceExists);
    QFETCH(bool, modal);
    const QRect area = screenArea();
    std::vector<std::unique_ptr<QWidget>> shown;
    for (const QRect& place : clocks) {
        shown.push_back(clockAt(place, clocksOnTop));
    }
    // The main window where a first start puts it (2350, 1300 twips), 267 by 315 pixels.
    QWidget main;
    main.setGeometry(QRect(area.topLeft() + QPoint(156, 86), QSize(267, 315)));
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QDialog modalDialog(&main);
    QWidget ownWindow(nullptr, Qt::Window);
    ownWindow.setProperty(kPlaceClearWhenShown, true);
    QWidget& dialog = modal ? static_cast<QWidget&>(modalDialog) : ownWindow;
    modalDialog.setModal(true);
    dialog.setFixedSize(240, 200);
    dialog.show();

    QRect centred(QPoint(), dialog.frameGeometry().size());
    centred.moveCenter(main.frameGeometry().center());
    const QRect frame = dialog.frameGeometry();
    QVERIFY(area.contains(frame));
    // Only a modal dialog, gone soon, may be kept above the clocks where nothing is clear.
    QCOMPARE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), modal && !clearPlaceExists);
    if (!clocksOnTop) {
        QCOMPARE(frame, centred); // what is not kept on top is covered by the dialog anyway
        return;
    }
    const QList<QRect> onTop = clearPlaceExists ? clocks : QList<QRect>{};
    for (const QRect& clock : onTop) {
        QVERIFY(!clock.intersects(frame));
    }
    const std::optional<long long> reference = nearestFreeDistance(centred, area, onTop);
    QVERIFY(reference.has_value());
    QCOMPARE(squaredDistance(frame.topLeft(), centred.topLeft()), *reference);
}

void CentreOverTest::dialogOverAWindowOnTopStaysOnTop() {
    // A dialog of a window kept on top is kept on top with it, and is not pushed off it.
    const QRect area = screenArea();
    QWidget owner(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    owner.setGeometry(QRect(area.topLeft() + QPoint(100, 100), QSize(181, 41)));
    owner.show();
    QDialog dialog(&owner);
    dialog.setModal(true);
    dialog.setFixedSize(200, 120);
    dialog.show();
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Over the owner's middle, give or take the title bar the window manager will add.
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 6 && std::abs(offset.y()) <= 16,
             qPrintable(QStringLiteral("%1, %2 from the middle").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(CentreOverTest)
#include "test_centre_over.moc"
