#pragma once
// Where a window goes whose stored place may lie on a monitor that is gone, or mostly off the
// screens (a place saved at another scale, say).

#include <QList>
#include <QPoint>
#include <QRect>

namespace orvant {

// How much of a window's top is taken as the strip it is dragged by.
constexpr int kTitleStripHeight = 24;
// A window manager's border beside and below a window not yet framed, as wide as most draw it.
constexpr int kGuessedBorder = 4;

// True when `frame` is mostly on `screens`: more than half of it, and more than half of the
// strip along its top by which it is dragged, lie on them.
bool mostlyOnScreens(const QRect& frame, const QList<QRect>& screens);
// `frame`'s top-left corner unchanged when it is mostly on `screens`; otherwise the corner that
// puts it wholly on the nearest screen (as far inside as it fits): the one holding most of it,
// else the one closest to it.
QPoint placeOnScreens(const QRect& frame, const QList<QRect>& screens);
// The same over the screens there are now, less their panels.
QPoint placeOnPresentScreens(const QRect& frame);

} // namespace orvant
