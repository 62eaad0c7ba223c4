// Feeds arbitrary bytes to the readers of the zones the rows, clocks and cities follow. Besides
// the sanitizers' findings it stops on any broken promise: a zone name that could leave the
// zone folder, a reader that changed the slots while it threw, or a file that does not read back
// to the same zones once written. Slots that read go on through the offsets, with the system's
// zone database behind them.

#include "core/slot_table.h"
#include "locations/city_zones_file.h"
#include "storage/record_line.h"
#include "storage/slot_zones_file.h"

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

void fuzzSlotZones(std::string_view bytes) {
    SlotTable table;
    table.slot[3].zone = "Europe/Berlin";
    try {
        readSlotZonesBytes(bytes, table);
    } catch (const RecordReadError&) {
        require(table.slot[3].zone == "Europe/Berlin"); // untouched
        return;
    }
    for (const LocationSlot& s : table.slot) {
        require(s.zone.empty() || isZoneName(s.zone));
        require(s.zone.find("..") == std::string::npos && !s.zone.starts_with('/'));
    }
    SlotTable again;
    readSlotZonesBytes(slotZonesFileBytes(table), again); // must not throw
    for (int i = 0; i < kSlotCount; ++i) {
        require(again.slot[i].zone == table.slot[i].zone);
    }
    static const ZoneLawSource zones = databaseLawSource(systemZoneDir());
    updateOffsets(table, makeDateTime(2027, 10, 31, 1, 0, 0), zones);
    for (const LocationSlot& s : table.slot) {
        require(isRealOffset(s.currentOffset));
    }
}

void fuzzCityZones(std::string_view bytes) {
    CityList list(3);
    list[0].name = "Berlin, Germany";
    list[1].name = "Berlin, Germany";
    list[2].name = "Somewhere";
    try {
        readCityZonesBytes(bytes, list);
    } catch (const RecordReadError&) {
        return;
    }
    for (const CityRecord& city : list) {
        require(city.zone.empty() || isZoneName(city.zone));
    }
    CityList again(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        again[i].name = list[i].name;
    }
    readCityZonesBytes(cityZonesFileBytes(list), again); // must not throw
    require(again == list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzSlotZones(bytes);
    fuzzCityZones(bytes);
    return 0;
}
