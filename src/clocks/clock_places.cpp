/*
 * Converts between the windows' pixel positions and the twips the layout stores. A place has to be
 * remembered before its window is destroyed or placed again, or the user's last move is lost.
 * Arranging uses fixed places instead of the stored ones.
 */
#include "clocks/clock_places.h"

#include "mainwin/main_window_place.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/screen_place.h"

#include <QWidget>

namespace orvant {

namespace {

struct Place {
    std::int16_t top;
    std::int16_t left;
};

constexpr Place kLocalClockPlace{50, 6500};
constexpr Place kFirstClockPlace{1300, 100};
// Twips from one clock's top to the next: clock 1 is at 1300, clock 2 at 1900 and clock 8 at 1300
// + 7 * 600 = 5500.
constexpr std::int16_t kClockColumnStep = 600;

} // namespace

void rememberClockPosition(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    if (const QWidget* window = p.windows.clocks[i]) {
        rememberPixels(p.layout.clockTop[i], window->pos().y());
        rememberPixels(p.layout.clockLeft[i], window->pos().x());
    }
}

void rememberClockPositions(Program& p) {
    for (int i = 0; i < kClockWindowCount; ++i) {
        if (p.layout.clockShown[static_cast<std::size_t>(i)]) {
            rememberClockPosition(p, i);
        }
    }
}

void placeClockWindow(Program& p, int clock) {
    const auto i = static_cast<std::size_t>(clock);
    if (QWidget* window = p.windows.clocks[i]) {
        // The rectangle uses the window's present size, so a clock must have its final size before
        // it is placed.
        const QRect stored(twipsToPixels(p.layout.clockLeft[i]),
                           twipsToPixels(p.layout.clockTop[i]), window->width(), window->height());
        window->move(placeOnPresentScreens(stored));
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
        // Moving a window leaves its stored place untouched here; a later rememberClockPositions
        // picks up the new one.
        if (QWidget* clock = p.windows.clocks[i]) {
            clock->move(twipsToPixels(place.left), twipsToPixels(place.top));
        } else if (l.clockShown[i]) {
            // An enabled clock whose window is not made yet opens where it would have been put.
            l.clockTop[i] = place.top;
            l.clockLeft[i] = place.left;
        }
    }
    l.stayOnTop[0] = true; // the local clock's "Stay on Top" box is ticked
    arrangeMainWindow(p);
}

} // namespace orvant
