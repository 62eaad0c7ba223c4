#pragma once
// A label that reports the mouse button going down and up on it, and double-clicks, so that a
// row can show something else for as long as the button is held.

#include <QLabel>

namespace orvant {

class PressLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void pressed();
    void released();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace orvant
