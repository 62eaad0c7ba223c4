#pragma once
// The width a window needs for the window manager to show its title whole.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

namespace orvant {

// Title bars draw in a bold face about the size of the desktop's own, beside an icon and up to
// three buttons of roughly a line's height each.
inline int titleRoom(const QString& title) {
    QFont font = QGuiApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int kIconAndButtons = 4;
    return metrics.horizontalAdvance(title) + kIconAndButtons * (metrics.height() + 8);
}

} // namespace orvant
