#pragma once
// Clocks 1 to 8 ("clock1" to "clock8"): small captionless windows without a taskbar entry, each
// with the name and the time of one location, dragged by their text. Clock n shows slot 11 + n.

#include "widgets/time_label.h"

#include <QWidget>

namespace orvant {

class ClockDrag;
class Program;

class SeparateClock : public QWidget {
    Q_OBJECT
public:
    SeparateClock(Program& program, int clock);

    int clock() const { return clock_; }

    ClickLabel* c_label = nullptr; // the location's name
    TimeLabel* time1 = nullptr;
    ClockDrag* drag = nullptr;

    // The size smallClocks selects, for the window and both labels; the place stays.
    void applyClockSize();

private:
    Program& program_;
    int clock_;
};

} // namespace orvant
