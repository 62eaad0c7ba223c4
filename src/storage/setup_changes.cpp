#include "storage/setup_changes.h"

#include "program/program.h"
#include "storage/config_file.h"
#include "storage/slot_zones_file.h"

namespace orvant {

namespace {

// The files' own bytes: whatever they hold is compared, and nothing else.
std::string configurationBytes(const Program& p) {
    return configFileBytes(p.world.slotTable, p.setup) + slotZonesFileBytes(p.world.slotTable);
}

} // namespace

void rememberSavedSetup(Program& p) {
    p.savedSetup = {configurationBytes(p), layoutChoicesOf(p.layout)};
}

bool setupDiffersFromSaved(const Program& p) {
    return configurationBytes(p) != p.savedSetup.configuration ||
           layoutChoicesOf(p.layout) != p.savedSetup.layout;
}

} // namespace orvant
