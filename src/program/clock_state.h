#pragma once
// The separate clocks' share of the program state: the labels the time drawing writes (set
// while a clock window exists), the drag under way, whether only the stay-on-top windows show,
// and what the local clock's panel asks of the orchestration above it.

#include "core/slot_table.h"

#include <QLabel>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

namespace orvant {

class TimeLabel;

struct ClockLabels {
    // The local/GMT clock.
    QPointer<QLabel> localTitle;
    QPointer<QLabel> localDate;
    QPointer<TimeLabel> localTime;
    // Clocks 1 to 8 at index 0 to 7.
    std::array<QPointer<QLabel>, kSeparateClockCount> name{};
    std::array<QPointer<TimeLabel>, kSeparateClockCount> time{};
};

struct ClockState {
    ClockLabels labels;
    // Twips from the dragged window's top-left corner to the cursor when the drag began; one
    // drag at a time for all clock windows.
    std::int16_t dragOffsetX = 0;
    std::int16_t dragOffsetY = 0;
    // Only the windows that stay on top are shown.
    bool topOnlyMode = false;

    // "Exit Orvant": writes both files and ends the program. Set by the orchestration; the
    // button is disabled without it.
    std::function<void()> exitOrvant;
    // The separate-clock colour dialog and the time format dialog, once they exist; the
    // local clock's buttons for them are disabled until then.
    std::function<void()> openClockColors;
    std::function<void()> openTimeFormat;
};

} // namespace orvant
