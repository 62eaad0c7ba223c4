#pragma once
// Placing a small window over the middle of another one, kept on that window's screen.

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvant {

inline void centreOver(QWidget& window, const QWidget* over) {
    if (over == nullptr) {
        return;
    }
    QRect place(QPoint(), window.frameGeometry().size().expandedTo(window.sizeHint()));
    place.moveCenter(over->frameGeometry().center());
    if (const QScreen* screen = over->screen()) {
        const QRect area = screen->availableGeometry();
        place.moveLeft(std::clamp(place.left(), area.left(),
                                  std::max(area.left(), area.right() + 1 - place.width())));
        place.moveTop(std::clamp(place.top(), area.top(),
                                 std::max(area.top(), area.bottom() + 1 - place.height())));
    }
    window.move(place.topLeft());
}

} // namespace orvant
