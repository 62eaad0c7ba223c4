#pragma once
// Moving a captionless clock window by dragging its text with the left button. Where the window
// manager offers its own move, a drag hands the window to it once the pointer has travelled a
// little; elsewhere the window follows the pointer from the press on.

#include <QObject>
#include <QPoint>

class QWidget;

namespace orvant {

class Program;

class ClockDrag : public QObject {
public:
    ClockDrag(Program& program, QWidget* window);
    // The label's left-button presses, moves and releases drag the window; its clicks and
    // double-clicks reach it as before.
    void dragBy(QWidget* label);

    void beginClockDrag(QPointF cursor);
    void followClockDrag(QPointF cursor);
    void endClockDrag(QPointF cursor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(QPointF cursor);

    Program& program_;
    QWidget* window_;
    QPointF pressedAt_;
    bool systemMoveTried_ = false;
    bool systemMoving_ = false;
};

} // namespace orvant
