// Feeds arbitrary bytes to the city list reader. Besides the sanitizers' findings it stops on a
// broken promise of the reader: a list longer than its 16-bit count, a name that is not UTF-8,
// or a complete list that does not read back to the same entries once written.

#include "core/date_pattern.h"
#include "locations/city_list.h"
#include "locations/location_choice.h"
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
        // What the location setup and the editor do with each city: its details in this year
        // and in the years of its own dates, given to a slot, then the offsets and texts.
        for (const CityRecord& city : read.list) {
            for (const int year : {2027, yearOf(city.dstStart), yearOf(city.dstEnd)}) {
                RuleDates dates;
                locationDetailsOf(city, dates, year);
                SlotTable table;
                assignLocation(table.slot[1], chosenLocationOf(city, dates, year));
                refreshSlotRuleDates(table, dates, makeDate(year, 6, 1));
                updateOffsets(table, table.slot[1].dstStart + 2 * kHour, {});
                formatSerial(slotTime(table, 1, table.slot[1].dstEnd), "dd mmm yy hh:mm:ss");
            }
        }
    }
    return 0;
}
