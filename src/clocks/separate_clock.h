#pragma once
// Clocks 1 to 8 ("clock1" to "clock8"): small captionless windows without a taskbar entry, each
// with the name and the time of one location, dragged by their text. Clock n shows slot 11 + n.
// A double-click on the name chooses its location, one on the time opens its alarms.

#include "program/clock_faces.h"
#include "program/setup.h"
#include "widgets/time_label.h"

#include <QWidget>

namespace orvant {

class ClockDrag;
class Program;

class SeparateClock : public QWidget, public SeparateClockFace {
    Q_OBJECT
public:
    SeparateClock(Program& program, int clock);

    int clock() const { return clock_; }

    // The size smallClocks selects, for the window and both labels; the place stays.
    void applyClockSize();
    void setLocationName(const QString& name);
    // Slot 11 + n's time in the separate-clock formats.
    void showTime(const ClockMoment& moment) override;
    void showBold(bool bold) override;
    void applyColours(PaletteIndex text, PaletteIndex back);

private:
    Program& program_;
    int clock_;
    ClickLabel* nameLabel_ = nullptr; // the location's name
    TimeLabel* timeLabel_ = nullptr;
    ClockDrag* drag_ = nullptr;
};

} // namespace orvant
