#include "locations/name_order.h"

#include "locations/utf8_chars.h"

#include <algorithm>

namespace orvant {

std::u32string nameOrderKey(std::string_view name) {
    std::u32string key = decodeUtf8(name);
    for (char32_t& c : key) {
        c = upperCaseOf(c);
    }
    return key;
}

bool keyIsSmaller(std::string_view name, std::u32string_view key) {
    // An ASCII byte is its own character, so the keys are compared byte by byte for as long as
    // the name is ASCII; only a name with another character is decoded whole.
    const std::size_t common = std::min(name.size(), key.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 0x80) {
            return nameOrderKey(name) < key;
        }
        const char32_t c = upperCaseOf(byte);
        if (c != key[i]) {
            return c < key[i];
        }
    }
    // Equal so far: the name's key is shorter only when the name ends first (a longer name holds
    // at least one character more).
    return name.size() < key.size();
}

std::size_t insertInNameOrder(CityList& list, CityRecord entry) {
    const std::u32string key = nameOrderKey(entry.name);
    std::size_t at = 0;
    while (at < list.size() && keyIsSmaller(list[at].name, key)) {
        ++at;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return at;
}

} // namespace orvant
