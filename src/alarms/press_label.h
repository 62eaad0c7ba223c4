#pragma once
// A label that reports the mouse button going down and up on it, and double-clicks, so that a
// row can show something else for as long as the button is held. One that takes the focus
// shows it framed and reports Return and Enter as a choice of the row.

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
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvant
