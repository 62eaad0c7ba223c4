#pragma once
// A label that reports clicks and double-clicks; a double-click is preceded by a click, as
// with any desktop control. One that takes the focus shows it framed, and Space, Return and
// Enter click it. One without a focus policy that hands its focus to another gives that one
// the focus when it is pressed.

#include <QLabel>

namespace orvant {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvant
