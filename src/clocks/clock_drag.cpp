#include "clocks/clock_drag.h"

#include "program/program.h"
#include "program/twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace orvant {

namespace {

int cursorTwips(double pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

} // namespace

ClockDrag::ClockDrag(Program& program, QWidget* window)
    : QObject(window), program_(program), window_(window) {}

void ClockDrag::dragBy(QWidget* label) {
    label->installEventFilter(this);
}

bool ClockDrag::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF cursor = mouse->globalPosition();
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            beginClockDrag(cursor);
        } else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            followClockDrag(cursor);
        } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            endClockDrag(cursor);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ClockDrag::beginClockDrag(QPointF cursor) {
    // The label holds the pointer until the button is released, as any pressed widget does.
    program_.clocks.dragOffsetX =
        static_cast<std::int16_t>(cursorTwips(cursor.x()) - window_->x() * kTwipsPerPixel);
    program_.clocks.dragOffsetY =
        static_cast<std::int16_t>(cursorTwips(cursor.y()) - window_->y() * kTwipsPerPixel);
    pressedAt_ = cursor;
    systemMoveTried_ = false;
    systemMoving_ = false;
    window_->unsetCursor();
}

void ClockDrag::followClockDrag(QPointF cursor) {
    if (systemMoving_) {
        return; // the window manager moves the window until the button is released
    }
    // The window keeps up with the pointer until the manager takes over from where both are.
    moveTo(cursor);
    if (!systemMoveTried_ &&
        (cursor - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        systemMoveTried_ = true;
        if (QWindow* handle = window_->windowHandle(); handle != nullptr) {
            systemMoving_ = handle->startSystemMove();
        }
    }
}

void ClockDrag::endClockDrag(QPointF cursor) {
    if (!systemMoving_) {
        moveTo(cursor);
    }
    systemMoving_ = false;
    window_->unsetCursor();
}

// The window's corner keeps its distance to the cursor. Positions are not folded into 16 bits
// here: a clock dragged far right on a wide desktop stays under the pointer.
void ClockDrag::moveTo(QPointF cursor) {
    const int x = cursorTwips(cursor.x()) - program_.clocks.dragOffsetX;
    const int y = cursorTwips(cursor.y()) - program_.clocks.dragOffsetY;
    window_->move(twipsToPixels(x), twipsToPixels(y));
}

} // namespace orvant
