/*
 * Turns mouse and key events of a QLabel into clicked() and doubleClicked(), and keeps plain text
 * out of QLabel's document handling. setText() and the polish event both go through
 * withoutDocument(), which hides the focus policy for the length of one call. The handlers pass
 * their event on to QLabel, except for a key that clicks and for focus arriving on plain text.
 */
#include "widgets/click_label.h"

#include "widgets/focus_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

namespace orvant {

// Under Qt::AutoText the answer depends on `text`, so setText() asks about the new text, not the
// one still held.
bool ClickLabel::showsPlainText(const QString& text) const {
    constexpr Qt::TextInteractionFlags kSelecting =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    return (textInteractionFlags() & kSelecting) == 0 &&
           (textFormat() == Qt::PlainText ||
            (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)));
}

template <typename Step> auto ClickLabel::withoutDocument(const QString& text, Step step) {
    const Qt::FocusPolicy policy = focusPolicy();
    // The policy of a label with a focus proxy would be handed to the proxy.
    if (policy == Qt::NoFocus || focusProxy() != nullptr || !showsPlainText(text)) {
        return step();
    }
    setFocusPolicy(Qt::NoFocus);
    const auto result = step();
    setFocusPolicy(policy);
    return result;
}

void ClickLabel::setText(const QString& text) {
    withoutDocument(text, [&] {
        QLabel::setText(text);
        // Unused, but withoutDocument() stores the step's result, which therefore cannot be void.
        return true;
    });
}

bool ClickLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        return withoutDocument(text(), [&] { return QLabel::event(event); });
    }
    return QLabel::event(event);
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    if (showsPlainText(text())) {
        QFrame::focusInEvent(event); // QLabel's makes the document
        return;
    }
    QLabel::focusInEvent(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    QWidget* proxy = focusProxy();
    // The policy is a set of bits: a Qt::StrongFocus proxy passes, a Qt::TabFocus one does not.
    if (focusPolicy() == Qt::NoFocus && proxy != nullptr &&
        (proxy->focusPolicy() & Qt::ClickFocus) != 0) {
        proxy->setFocus(Qt::MouseFocusReason);
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the label makes no click. The release ending a double-click counts too,
    // so the order is clicked(), doubleClicked(), clicked().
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
    // Enter on the keypad carries KeypadModifier and would otherwise fail the NoModifier test.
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
