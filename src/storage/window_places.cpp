#include "storage/window_places.h"

#include "mainwin/form1.h"
#include "program/program.h"
#include "widgets/window_top.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvant {

namespace {

// Twips of a pixel coordinate, within what the layout file's 16-bit fields hold.
std::int16_t twips(int pixels) {
    const long value = std::lround(static_cast<double>(pixels) * kTwipsPerPixel);
    return static_cast<std::int16_t>(std::clamp<long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

int pixels(std::int16_t twipsValue) {
    return static_cast<int>(std::lround(static_cast<double>(twipsValue) / kTwipsPerPixel));
}

bool onSomeScreen(const QRect& frame) {
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->availableGeometry().intersects(frame); });
}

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
    if (pixels(stored) != windowPixels) {
        stored = twips(windowPixels);
    }
}

} // namespace

void rememberClockPositions(Program& p) {
    LayoutState& l = p.layout;
    for (std::size_t i = 0; i < kClockWindowCount; ++i) {
        if (l.clockShown[i] == 1 && p.clockWindows[i] != nullptr) {
            const QPoint place = p.clockWindows[i]->pos();
            remember(l.clockTop[i], place.y());
            remember(l.clockLeft[i], place.x());
        }
    }
}

void rememberMainGeometry(Program& p) {
    // pos() is the frame's corner, which move() takes; size() the inside, which resize() takes:
    // a window comes back exactly as it was left.
    LayoutState& l = p.layout;
    const Form1& form = *p.form1;
    remember(l.mainTop, form.pos().y());
    remember(l.mainLeft, form.pos().x());
    remember(l.mainWidth, form.width());
    remember(l.mainHeight, form.height());
}

void applyMainGeometry(Program& p) {
    const LayoutState& l = p.layout;
    Form1& form = *p.form1;
    form.resize(pixels(l.mainWidth), pixels(l.mainHeight));
    form.move(pixels(l.mainLeft), pixels(l.mainTop));
    if (!onSomeScreen(QRect(form.pos(), form.size()))) {
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            form.move(primary->availableGeometry().topLeft() + QPoint(40, 40));
        }
    }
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
            clock->move(pixels(place.left), pixels(place.top));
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
    if (p.form1 != nullptr) {
        p.form1->setWindowState(p.form1->windowState() & ~Qt::WindowMinimized);
        p.form1->resize(pixels(l.mainWidth), pixels(l.mainHeight));
        p.form1->move(pixels(l.mainLeft), pixels(l.mainTop));
    }
}

void applyMainStayOnTop(Program& p) {
    setStaysOnTop(p.form1, p.layout.stayOnTop[kMainWindowTopIndex] == 1);
}

} // namespace orvant
