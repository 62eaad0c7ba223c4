#include "widgets/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace orvant {

namespace {

// How far apart two rectangles lie, as the square of the gap between their nearest points.
long long gap(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

int within(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

} // namespace

QPoint placeOnScreens(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(),
                                         [&](const QRect& s) { return s.intersects(frame); })) {
        return frame.topLeft();
    }
    const QRect nearest =
        *std::min_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
            return gap(frame, a) < gap(frame, b);
        });
    return {within(frame.left(), frame.width(), nearest.left(), nearest.width()),
            within(frame.top(), frame.height(), nearest.top(), nearest.height())};
}

QPoint placeOnPresentScreens(const QRect& frame) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->geometry();
    }
    return placeOnScreens(frame, screens);
}

} // namespace orvant
