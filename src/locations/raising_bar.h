#pragma once
// A small vertical scroll bar whose top end is its largest value: the up arrow, the key Up and
// the wheel turned up all raise the value by one step; a click beside the slider and the keys
// Page Up and Page Down move it by a page. A number typed while it has the focus is taken as
// its value.

#include <QElapsedTimer>
#include <QScrollBar>
#include <QString>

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
    // Takes a digit or a leading minus sign into the number being typed; false for other keys.
    bool takeTyped(const QString& text);
    bool mouseHeld_ = false;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

} // namespace orvant
