#pragma once
// The order in which the city list editor keeps its entries: by character code after both names
// are turned to capitals, so that letter case does not separate names.

#include "locations/city_list.h"

#include <string>
#include <string_view>

namespace orvant {

// The name as it is compared: capitals only.
std::u32string nameOrderKey(std::string_view name);

// Whether nameOrderKey(name) < key, without making the name's key when it is ASCII.
bool keyIsSmaller(std::string_view name, std::u32string_view key);

// Puts `entry` directly before the first entry whose key is not smaller than its own (so before
// an equal name), or at the end; returns its index. Loses nothing in an unsorted list.
std::size_t insertInNameOrder(CityList& list, CityRecord entry);

} // namespace orvant
