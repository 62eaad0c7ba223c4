#pragma once
// The small pattern language in which every displayed date and time is written:
// d dd ddd mmm (mm) yy h hh mm ss a/p; every other character stands for itself.

#include "core/serial_date.h"

#include <array>
#include <string>
#include <string_view>

namespace orvant {

// The names "ddd" and "mmm" write: English unless the windows give the translation's.
struct DateNames {
    std::array<std::string, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

std::string formatSerial(SerialDate date, std::string_view pattern);
std::string formatSerial(SerialDate date, std::string_view pattern, const DateNames& names);

} // namespace orvant
