#pragma once
// Telling the user that a data file could not be written or kept aside.

#include "storage/atomic_file.h"

#include <string>

namespace orvant {

class Program;

// Shows a message naming the file and the reason when `result` failed; returns result.ok.
bool reportWriteFailure(Program& program, const std::string& path, const WriteResult& result);
// Keeps `path` as `path`.damaged before defaults replace it; says so when that fails.
bool keepDamagedFileOrSay(Program& program, const std::string& path);

} // namespace orvant
