#pragma once
// Every read and write of a data file goes through here. A file that could not be read, or not
// be kept aside while damaged, is never replaced in this run; a damaged file is kept as
// NAME.damaged (or the next free NAME.damaged.N) before its first replacement; every refusal or
// failure is shown to the user, naming the file and the reason. The per-run knowledge lives in
// DataFiles::safety.

#include "storage/data_file_read.h"

#include <string>
#include <string_view>

namespace orvant {

class Program;
struct DataFiles;

// The whole file (see readDataFileBytes); one that exists but cannot be read is held.
ReadResult readDataFile(DataFiles& files, const std::string& path);
// The file was read but its contents are damaged: the next write keeps it aside first.
void noteDamagedFile(DataFiles& files, const std::string& path);
// Replaces the file with `bytes`, atomically; false (the user has been told, the old file and
// whatever the caller holds in memory stay as they were) when refused or failed.
bool writeDataFile(Program& program, const std::string& path, std::string_view bytes);

// From here on writeDataFile stages its replacements; commitDataFiles puts them in place together
// (see stageFileAtomically), for two syncs instead of two for each file. For a run of writes of
// different files that reads none of them back before the commit.
void stageDataFiles(DataFiles& files);
// Puts the staged replacements in place and tells the user of each that could not be; writes
// are immediate again.
void commitDataFiles(Program& program);

} // namespace orvant
