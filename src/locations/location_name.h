#pragma once
// The name a row or clock gets for a city: short enough for its label, without the country.

#include <string>
#include <string_view>

namespace orvant {

// The first 14 characters, trimmed of spaces, then cut at the first comma and at the first "(";
// spaces in front of a cut stay. Empty when the name starts with either.
std::string shortLocationName(std::string_view name);

} // namespace orvant
