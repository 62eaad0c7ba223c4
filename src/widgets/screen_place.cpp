/*
 * Works on plain rectangles and moves a window only when too little of it lies on the screens.
 * placeOnPresentScreens() collects the available areas and passes them to placeOnScreens(), which
 * returns early if mostlyOnScreens() holds, else picks one screen and clamps each axis on its own.
 */
#include "widgets/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace orvant {

namespace {

// How far apart two rectangles lie, as the square of the gap between their nearest points.
long long gap(const QRect& a, const QRect& b) {
    // right() is the last column inside, so overlapping spans give 0 and adjoining ones 1.
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

long long area(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

long long areaOn(const QRect& r, const QList<QRect>& screens) {
    long long on = 0;
    for (const QRect& s : screens) {
        on += area(r.intersected(s));
    }
    return std::min(on, area(r)); // mirrored screens overlap
}

bool mostlyOn(const QRect& r, const QList<QRect>& screens) {
    return areaOn(r, screens) * 2 > area(r);
}

int within(int start, int length, int areaStart, int areaLength) {
    // A window 800 wide at 1500 on an area from 0, 1920 wide, goes to 1120. One longer than the
    // area starts where the area does: the max keeps clamp's bounds in order.
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

} // namespace

bool mostlyOnScreens(const QRect& frame, const QList<QRect>& screens) {
    const QRect strip(frame.topLeft(),
                      QSize(frame.width(), std::min(frame.height(), kTitleStripHeight)));
    return mostlyOn(frame, screens) && mostlyOn(strip, screens);
}

QPoint placeOnScreens(const QRect& frame, const QList<QRect>& screens) {
    // Without screens min_element() would return end(), which must not be read.
    if (screens.isEmpty() || mostlyOnScreens(frame, screens)) {
        return frame.topLeft();
    }
    const QRect nearest =
        *std::min_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
            // The larger overlap sorts first; the gap decides between equal ones, such as 0 and 0.
            const long long onA = area(frame.intersected(a));
            const long long onB = area(frame.intersected(b));
            if (onA != onB) {
                return onA > onB;
            }
            return gap(frame, a) < gap(frame, b);
        });
    return {within(frame.left(), frame.width(), nearest.left(), nearest.width()),
            within(frame.top(), frame.height(), nearest.top(), nearest.height())};
}

QPoint placeOnPresentScreens(const QRect& frame) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->availableGeometry();
    }
    return placeOnScreens(frame, screens);
}

} // namespace orvant
