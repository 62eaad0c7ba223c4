#pragma once
// A label that reports clicks and double-clicks; a double-click is preceded by a click, as
// with any desktop control. One that takes the focus shows it framed, and Space, Return and
// Enter click it.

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
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvant
