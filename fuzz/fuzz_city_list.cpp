// Feeds arbitrary bytes to the city list reader. Besides the sanitizers' findings it stops on a
// broken promise of the reader: a list longer than its 16-bit count, a name that is not UTF-8,
// or a complete list that does not read back to the same entries once written.

#include "locations/city_list.h"
#include "storage/text_codec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace orvant;

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CityListRead read = readCityListBytes(bytes);
    require(read.list.size() <= kMaxCityCount);
    for (const CityRecord& city : read.list) {
        require(isValidUtf8(city.name));
    }
    if (read.ok()) {
        require(!read.list.empty());
        const CityListRead again = readCityListBytes(cityListFileBytes(read.list));
        require(again.ok());
        require(again.list == read.list);
    }
    return 0;
}
