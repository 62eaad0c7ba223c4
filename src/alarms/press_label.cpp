#include "alarms/press_label.h"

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
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace orvant
