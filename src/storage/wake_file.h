#pragma once
// The file "orvant.tmr": the "Alarms when closed" choice and the timer set at the last end, in
// two record lines. A file of its own, so that "orvant.cfg" keeps its layout and the choice is
// kept the moment it is made, not only when the setup is saved.

#include "program/wake_setting.h"
#include "storage/record_line.h"

#include <string>
#include <string_view>

namespace orvant {

inline constexpr const char* kWakeFileName = "orvant.tmr";

// Throws RecordReadError for bytes that are not the two lines.
WakeSetting readWakeBytes(std::string_view bytes);
std::string wakeFileBytes(const WakeSetting& setting);

} // namespace orvant
