/*
 * Turns left-button and Return events into signals, then lets QLabel handle the mouse events as
 * usual.
 */
#include "alarms/press_label.h"

#include "widgets/focus_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvant {

void PressLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit pressed();
    }
    QLabel::mousePressEvent(event);
}

void PressLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit released();
    }
    QLabel::mouseReleaseEvent(event);
}

void PressLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click arrives as this event alone.
    if (event->button() == Qt::LeftButton) {
        // A full double-click therefore gives pressed, released, doubleClicked, released.
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

void PressLabel::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries the keypad modifier, which would fail the test below if left
    // in.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        emit activated();
        // Accepted, so that a dialog around the label does not also take the key.
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PressLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // Painted after the label, so that the frame lies on top.
    paintFocusFrame(*this);
}

} // namespace orvant
