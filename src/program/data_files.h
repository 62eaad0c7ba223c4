#pragma once
// Where the data files live and how they stand in this run: the data folder, the folders of the
// shipped sounds, the files not to be replaced and the damaged ones still to be kept aside.

#include "program/data_file_safety.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace orvant {

struct DataFiles {
    explicit DataFiles(QString folder) : dir(std::move(folder)) {}

    // Where a data file of the given bare name lives.
    std::string path(const char* fileName) const;
    // The sound of that name: the data folder's own, else the one ORVANT ships.
    QString soundPath(const char* fileName);

    QString dir;
    // Folders with the shipped sounds; found beside the executable unless set before.
    std::optional<QStringList> shippedSounds;
    DataFileSafety safety;
    // The data folder held none of the data files at start-up: the defaults are taken without
    // a question.
    bool firstStart = false;
};

} // namespace orvant
