#pragma once
// A small vertical scroll bar whose top end is its largest value: the up arrow, the key Up and
// the wheel turned up all raise the value by one step.

#include <QScrollBar>

namespace orvant {

class RaisingBar : public QScrollBar {
    Q_OBJECT
public:
    RaisingBar(const char* name, int low, int high, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void turnAction(int action);
    bool mouseHeld_ = false;
};

} // namespace orvant
