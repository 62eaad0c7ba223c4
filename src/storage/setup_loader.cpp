#include "storage/setup_loader.h"

#include "program/program.h"
#include "storage/config_file.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/locale_clock.h"
#include "storage/own_file_read.h"
#include "storage/slot_zones_file.h"

#include <QCoreApplication>

namespace orvant {

namespace {

// The zones the rows and clocks follow. Without the file every location follows its rule; a
// damaged one is said once, and kept aside when the setup is next saved.
void loadSlotZones(Program& p) {
    readOwnFile(
        p, p.files.path(kSlotZonesFileName),
        [&p](std::string_view bytes) { readSlotZonesBytes(bytes, p.world.slotTable); },
        QCoreApplication::translate("FileMessages",
                                    "The rows and clocks follow their summer-time rules."));
}

void applyDefaultSetup(Program& p) {
    applyDefaultSetupFields(p.world.slotTable, p.setup);
    p.updateOffsetsNow();
}

} // namespace

bool loadSetup(Program& p) {
    const std::string path = p.files.path(kConfigFileName);
    const ReadResult file = readDataFile(p.files, path);
    QString addedLines = unreadableFileLines(path, file);
    if (file.ok) {
        try {
            readConfigBytes(file.bytes, p.world.slotTable, p.setup);
            loadSlotZones(p);
            return true;
        } catch (const RecordReadError&) {
            noteDamagedFile(p.files, path);
            addedLines = damagedCopyLines(path);
        }
    }
    // A new user gets the defaults without being asked about a file never made.
    if (!(file.missing && p.files.firstStart) &&
        !askToTakeDefaults(p,
                           QCoreApplication::translate(
                               "FileMessages", "Config File ORVANT.CFG not found or corrupted !"
                                               "\r\n\r\nStart with default settings ?"),
                           addedLines)) {
        return false;
    }
    applyDefaultSetup(p);
    if (p.files.firstStart) {
        p.setup.hourMode = hourModeOf(QLocale());
    }
    // A damaged file is kept aside first; one that cannot be is left as it was, untouched.
    saveSetup(p);
    return true;
}

bool saveSetup(Program& p) {
    const std::string path = p.files.path(kConfigFileName);
    return writeDataFile(p, path, configFileBytes(p.world.slotTable, p.setup)) &&
           writeDataFile(p, p.files.path(kSlotZonesFileName),
                         slotZonesFileBytes(p.world.slotTable));
}

} // namespace orvant
