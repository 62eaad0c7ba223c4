/*
 * Joins the guarded reads and writes to the program: each call works on the shared
 * DataFiles::safety, and write failures are shown to the user.
 */
#include "storage/data_file_access.h"

#include "program/program.h"
#include "storage/file_guard.h"
#include "storage/file_messages.h"

namespace orvant {

ReadResult readDataFile(DataFiles& files, const std::string& path) {
    return readGuarded(files.safety, path);
}

void noteDamagedFile(DataFiles& files, const std::string& path) {
    noteDamaged(files.safety, path);
}

bool writeDataFile(Program& p, const std::string& path, std::string_view bytes) {
    // While staging, true means only that the replacement was staged; commitDataFiles reports
    // whether it was put in place.
    return reportWriteFailure(p, path, writeGuarded(p.files.safety, path, bytes));
}

void stageDataFiles(DataFiles& files) {
    files.safety.staging = true;
}

void commitDataFiles(Program& p) {
    p.files.safety.staging = false;
    for (const auto& [path, result] : commitStagedFiles(p.files.safety.staged)) {
        reportWriteFailure(p, path, result);
    }
}

} // namespace orvant
