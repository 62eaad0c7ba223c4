#include "storage/window_places.h"

#include "mainwin/main_window.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/screen_place.h"
#include "widgets/window_top.h"

namespace orvant {

namespace {

struct Place {
    std::int16_t top;
    std::int16_t left;
};

constexpr Place kLocalClockPlace{50, 6500};
constexpr Place kFirstClockPlace{1300, 100};
constexpr std::int16_t kClockColumnStep = 600;

// A stored value takes the window's pixels only when they differ from what it was placed at, so
// that twips that fall between two pixels survive a save unchanged.
void remember(std::int16_t& stored, int windowPixels) {
    if (twipsToPixels(stored) != windowPixels) {
        stored = pixelsToTwips(windowPixels);
    }
}

} // namespace

void rememberClockPosition(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    if (const QWidget* window = p.clockWindows[i]) {
        remember(p.layout.clockTop[i], window->pos().y());
        remember(p.layout.clockLeft[i], window->pos().x());
    }
}

void rememberClockPositions(Program& p) {
    for (int i = 0; i < kClockWindowCount; ++i) {
        if (p.layout.clockShown[static_cast<std::size_t>(i)] == 1) {
            rememberClockPosition(p, i);
        }
    }
}

void placeClockWindow(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    if (QWidget* window = p.clockWindows[i]) {
        const QRect stored(twipsToPixels(p.layout.clockLeft[i]),
                           twipsToPixels(p.layout.clockTop[i]), window->width(), window->height());
        window->move(placeOnPresentScreens(stored));
    }
}

void rememberMainGeometry(Program& p) {
    // pos() is the frame's corner, which move() takes; size() the inside, which resize() takes:
    // a window comes back exactly as it was left.
    LayoutState& l = p.layout;
    const MainWindow& form = *p.mainWindow;
    remember(l.mainTop, form.pos().y());
    remember(l.mainLeft, form.pos().x());
    remember(l.mainWidth, form.width());
    remember(l.mainHeight, form.height());
}

void applyMainGeometry(Program& p) {
    const LayoutState& l = p.layout;
    MainWindow& form = *p.mainWindow;
    form.resize(twipsToPixels(l.mainWidth), twipsToPixels(l.mainHeight));
    // Twips are logical pixels at every scale: a place saved at a smaller scale may now lie
    // mostly off the screen, and is brought wholly onto it, with room for the border and title
    // bar that the window manager adds once the window is shown.
    QSize frame = form.frameGeometry().size();
    if (!form.isVisible()) {
        frame = form.size() + QSize(2 * kGuessedBorder, kTitleStripHeight + kGuessedBorder);
    }
    form.move(placeOnPresentScreens(
        QRect(QPoint(twipsToPixels(l.mainLeft), twipsToPixels(l.mainTop)), frame)));
    if (l.mainWindowState == kWindowMinimised) {
        form.setWindowState(Qt::WindowMinimized);
    }
}

void arrangeWindows(Program& p) {
    LayoutState& l = p.layout;
    for (std::size_t i = 0; i < kClockWindowCount; ++i) {
        const Place place =
            i == 0 ? kLocalClockPlace
                   : Place{static_cast<std::int16_t>(kFirstClockPlace.top +
                                                     kClockColumnStep * static_cast<int>(i - 1)),
                           kFirstClockPlace.left};
        if (QWidget* clock = p.clockWindows[i]) {
            clock->move(twipsToPixels(place.left), twipsToPixels(place.top));
        } else if (l.clockShown[i] == 1) {
            // An enabled clock whose window is not made yet opens where it would have been put.
            l.clockTop[i] = place.top;
            l.clockLeft[i] = place.left;
        }
    }
    l.stayOnTop[0] = 1; // the local clock's "Stay on Top" box is ticked
    l.mainTop = kArrangedMainTop;
    l.mainLeft = kArrangedMainLeft;
    l.mainWidth = kArrangedMainWidth;
    l.mainHeight = kArrangedMainHeight;
    if (p.mainWindow != nullptr) {
        p.mainWindow->setWindowState(p.mainWindow->windowState() & ~Qt::WindowMinimized);
        p.mainWindow->resize(twipsToPixels(l.mainWidth), twipsToPixels(l.mainHeight));
        p.mainWindow->move(twipsToPixels(l.mainLeft), twipsToPixels(l.mainTop));
    }
}

void applyMainStayOnTop(Program& p) {
    setStaysOnTop(p.mainWindow, p.layout.stayOnTop[kMainWindowTopIndex] == 1);
}

} // namespace orvant
