#pragma once
// The small pattern language in which every displayed date and time is written:
// d dd ddd mmm (mm) yy h hh mm ss a/p; every other character stands for itself.

#include "core/serial_date.h"

#include <string>
#include <string_view>

namespace orvant {

std::string formatSerial(SerialDate date, std::string_view pattern);

} // namespace orvant
