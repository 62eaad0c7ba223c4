/*
 * Builds a new user's city list and slots from the zone database and stores both. The database is
 * read and the empty case left before the setup or the slots are touched.
 */
#include "locations/first_start_world.h"

#include "core/computer_zone.h"
#include "locations/city_list_file.h"
#include "locations/first_start_slots.h"
#include "program/program.h"
#include "storage/config_file.h"
#include "storage/locale_clock.h"
#include "storage/setup_loader.h"

namespace orvant {

bool startWithZoneWorld(Program& p, const std::string& zoneDir) {
    const SerialDate now = p.systemTime();
    const int year = yearOf(now);
    const ZoneLawSource source = databaseLawSource(zoneDir);
    const std::vector<WorldCity> world = buildZoneWorld(listedZones(zoneDir), year, source);
    if (world.empty()) {
        return false;
    }
    const CityRecord local = localCityOf(world, computerZoneName(zoneDir), year, source);

    // The defaults go in first, so that they cannot overwrite the values set below.
    applyDefaultSetupFields(p.world.slotTable, p.setup);
    p.setup.hourMode = hourModeOf(QLocale());
    fillFirstStartSlots(p.world.slotTable, world, local, p.world.ruleDates, now);
    p.setup.taskbarSlot = 0;
    // The summer-time test below reads currentOffset, which assignLocation does not set, so the
    // offsets must be worked out first.
    p.updateOffsetsNow();
    // The local zone is taken in its present summer-time state, without a notice.
    const LocationSlot& row0 = p.world.slotTable.slot[0];
    p.setup.localDstNow = row0.dstRule != kDstNone && row0.currentOffset == row0.summerOffset;

    saveCityList(p, cityListOf(world));
    saveSetup(p);
    return true;
}

} // namespace orvant
