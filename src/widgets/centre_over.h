#pragma once
// Where a dialog opens: over the middle of the window it came from, on that window's screen,
// and where none of the program's windows that stay on top covers it.

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

class QObject;
class QWidget;

namespace orvant {

struct CoveredPlace {
    QPoint corner;
    long long covered = 0; // pixels of the window under `onTop`
};

// The place for a window of `wanted`'s size wholly inside `area` that `onTop` covers least, the
// nearest to `wanted`'s among those (so, where one is clear, the nearest clear place); nothing
// when the window is larger than the area.
std::optional<CoveredPlace> leastCoveredPlace(const QRect& wanted, const QRect& area,
                                              const QList<QRect>& onTop);

// Puts `window` over the middle of `over` (where it stands, when `over` is null), inside the
// screen's free area and clear of the shown stay-on-top windows other than `over`. Where no place
// is clear, or `over` itself stays on top, the window stays on top while it is open.
void centreOver(QWidget& window, const QWidget* over);

// Watches the application for modal windows: each is placed as centreOver places it, over the
// window it belongs to, when it is first shown, and made transient for it. A window that is not
// modal but has the property kPlaceClearWhenShown is placed the same way, without being made
// transient or kept on top. Once per application.
void placeModalWindows(QObject& application);

} // namespace orvant
