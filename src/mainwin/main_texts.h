#pragma once
// The texts of the main window and the separate clocks for one system time (the local row's
// time, see core/slot_table.h).
// The windows and the headless print both take their texts from here, so they cannot differ.

#include "core/slot_table.h"
#include "mainwin/format_patterns.h"

#include <array>
#include <string>

namespace orvant {

std::string systemTimeText(const FormatPatterns& p, SerialDate now);
std::string gmtTimeText(const FormatPatterns& p, const SlotTable& table, SerialDate now);
std::string rowTimeText(const FormatPatterns& p, const SlotTable& table, int row, SerialDate now);
// Clock k = 1..8 shows slot 11 + k.
constexpr int separateClockSlot(int clock) {
    return 11 + clock;
}
std::string separateClockTimeText(const FormatPatterns& p, const SlotTable& table, int clock,
                                  SerialDate now);
// The local/GMT clock shows the system time (gmt false) or GMT. Its time without seconds has a
// leading blank; with seconds it has none.
std::string localClockTimeText(const FormatPatterns& p, const SlotTable& table, bool gmt,
                               SerialDate now);
std::string localClockSecondsText(const FormatPatterns& p, const SlotTable& table, bool gmt,
                                  SerialDate now);
std::string localClockDateText(const FormatPatterns& p, const SlotTable& table, bool gmt,
                               SerialDate now);
// A row's name label: the slot name, with "* " in front on the local row.
std::string rowNameCaption(const SlotTable& table, int row);
// The minimised window's caption: the taskbar row's name label and its time, never seconds.
std::string taskbarCaptionText(const FormatPatterns& p, const SlotTable& table, int row,
                               const std::string& rowCaption, SerialDate now);

} // namespace orvant
