#pragma once
// "orvant.zones.asked": the computer zones ORVANT has already told the user about, because they
// disagreed with the local row, so that it never asks twice about the same zone. A count line,
// then one zone name a line.

#include <set>
#include <string>
#include <string_view>

namespace orvant {

inline constexpr const char* kAskedZonesFileName = "orvant.zones.asked";

// Throws RecordReadError for damage (a count past the lines, a line that names no zone).
std::set<std::string> readAskedZonesBytes(std::string_view bytes);
std::string askedZonesFileBytes(const std::set<std::string>& zones);

} // namespace orvant
