#pragma once
// The clock windows as the code below them sees them: the main window's drawing and the choice
// of the local row ask a window to show a time, and the window makes and draws its own texts
// from what it is given. The windows themselves live above (clocks/); OpenWindows::clocks
// holds them, index 0 the local/GMT clock and 1 to 8 the separate clocks.

#include "core/serial_date.h"
#include "core/slot_table.h"
#include "program/pattern_elements.h"

#include <string>

namespace orvant {

// What a clock window is given to show a time: the system time (the local row's), the slots
// its locations' times come from, and the patterns its texts are made with.
struct ClockMoment {
    const FormatPatterns& patterns;
    const SlotTable& table;
    SerialDate now;
};

class LocalClockFace {
public:
    virtual ~LocalClockFace() = default;
    // The texts of a new minute: the date line, and the time unless it is shown with seconds,
    // which the tick then draws every second.
    virtual void showMinute(const ClockMoment& moment) = 0;
    // The local row now is the location named `name`.
    virtual void showLocalName(const std::string& name) = 0;
};

class SeparateClockFace {
public:
    virtual ~SeparateClockFace() = default;
    // The clock's location's time.
    virtual void showTime(const ClockMoment& moment) = 0;
    // Bold or normal letters, in the size the clock has.
    virtual void showBold(bool bold) = 0;
};

} // namespace orvant
