#pragma once
// The desktop's sans-serif family at a given point size, standing in for the classic
// dialog font the windows were laid out for.

#include <QFont>

namespace orvant {

inline QFont sansSerifFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace orvant
