#pragma once
// Shows a time that changes every second in a time label: within a minute only its seconds
// change, and the label is handed them alone instead of a whole text made again.

#include "core/serial_date.h"
#include "program/pattern_elements.h"
#include "widgets/time_label.h"

#include <QString>

namespace orvant {

// Shows the time `at` in `label` with the text `text()` makes of it from `patterns`; made only
// when more than the seconds changed since the label's last text.
template <typename Text>
void showTime(TimeLabel& label, const FormatPatterns& patterns, SerialDate at, Text text) {
    const long long seconds = serialSeconds(at);
    long long minute = seconds / 60;
    int second = static_cast<int>(seconds % 60);
    if (second < 0) {
        second += 60;
        --minute;
    }
    // The minute and the elements the text is made from stand for all of it but the seconds.
    const quint64 key =
        (static_cast<quint64>(patterns.generation) << 40) ^ static_cast<quint64>(minute);
    if (!label.showSecond(key, second)) {
        label.setTimeText(QString::fromStdString(text()), key, second);
    }
}

} // namespace orvant
