#include "storage/data_file_access.h"

#include "program/program.h"
#include "storage/file_guard.h"
#include "storage/file_messages.h"

namespace orvant {

ReadResult readDataFile(Program& p, const std::string& path) {
    return readGuarded(p.fileSafety, path);
}

void noteDamagedFile(Program& p, const std::string& path) {
    noteDamaged(p.fileSafety, path);
}

bool writeDataFile(Program& p, const std::string& path, std::string_view bytes) {
    return reportWriteFailure(p, path, writeGuarded(p.fileSafety, path, bytes));
}

void stageDataFiles(Program& p) {
    p.fileSafety.staging = true;
}

void commitDataFiles(Program& p) {
    p.fileSafety.staging = false;
    for (const auto& [path, result] : commitStagedFiles(p.fileSafety.staged)) {
        reportWriteFailure(p, path, result);
    }
}

} // namespace orvant
