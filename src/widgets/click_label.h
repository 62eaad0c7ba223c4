#pragma once
// A label that reports clicks and double-clicks; a double-click is preceded by a click, as
// with any desktop control. One that takes the focus shows it framed.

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
};

} // namespace orvant
