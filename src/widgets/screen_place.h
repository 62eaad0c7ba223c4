#pragma once
// Where a window goes whose stored place may lie on a monitor that is gone.

#include <QList>
#include <QPoint>
#include <QRect>

namespace orvant {

// `frame`'s top-left corner unchanged when it overlaps one of `screens`; otherwise the corner
// that puts it wholly on the nearest screen (as far inside as it fits).
QPoint placeOnScreens(const QRect& frame, const QList<QRect>& screens);
// The same over the screens there are now.
QPoint placeOnPresentScreens(const QRect& frame);

} // namespace orvant
