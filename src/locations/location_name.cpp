/*
 * Shortens a city name for a label, counting decoded characters rather than bytes so that a
 * multi-byte character is never split. "San Francisco, USA" is first cut to fourteen characters,
 * "San Francisco,", and then at the comma to "San Francisco".
 */
#include "locations/location_name.h"

#include "locations/utf8_chars.h"

namespace orvant {

namespace {

constexpr std::size_t kShownCharacters = 14;

void cutAt(std::u32string& chars, char32_t mark) {
    const auto at = chars.find(mark);
    if (at != std::u32string::npos) {
        chars.erase(at);
    }
}

} // namespace

std::string shortLocationName(std::string_view name) {
    std::u32string chars = decodeUtf8(name);
    if (chars.size() > kShownCharacters) {
        chars.resize(kShownCharacters);
    }
    const auto first = chars.find_first_not_of(U' ');
    if (first == std::u32string::npos) {
        return {};
    }
    chars = chars.substr(first, chars.find_last_not_of(U' ') - first + 1);
    cutAt(chars, U',');
    cutAt(chars, U'(');
    return encodeUtf8(chars);
}

} // namespace orvant
