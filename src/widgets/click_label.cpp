#include "widgets/click_label.h"

#include "widgets/focus_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvant {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    QWidget* proxy = focusProxy();
    if (focusPolicy() == Qt::NoFocus && proxy != nullptr &&
        (proxy->focusPolicy() & Qt::ClickFocus) != 0) {
        proxy->setFocus(Qt::MouseFocusReason);
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier && (focusPolicy() & Qt::TabFocus) != 0) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    paintFocusFrame(*this);
}

} // namespace orvant
