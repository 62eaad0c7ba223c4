#include "locations/name_order.h"

#include "locations/utf8_chars.h"

namespace orvant {

std::u32string nameOrderKey(std::string_view name) {
    std::u32string key = decodeUtf8(name);
    for (char32_t& c : key) {
        c = upperCaseOf(c);
    }
    return key;
}

std::size_t insertInNameOrder(CityList& list, CityRecord entry) {
    const std::u32string key = nameOrderKey(entry.name);
    std::size_t at = 0;
    while (at < list.size() && nameOrderKey(list[at].name) < key) {
        ++at;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return at;
}

} // namespace orvant
