#pragma once
// The one way a data file is read and replaced, so that no user data is lost: a damaged file is
// kept aside (NAME.damaged, .damaged.2, ...) before its first replacement, and a file that could
// not be read or kept aside is not replaced at all in this run.

#include "program/data_file_safety.h"
#include "storage/atomic_file.h"
#include "storage/data_file_read.h"

#include <string>
#include <string_view>

namespace orvant {

// Reads a data file; one that exists but cannot be read is held.
ReadResult readGuarded(DataFileSafety& safety, const std::string& path);
// The file was read and is damaged: it is kept aside before anything replaces it.
void noteDamaged(DataFileSafety& safety, const std::string& path);
// Nothing replaces `path` in this run, for the reason `why` gives.
void hold(DataFileSafety& safety, const std::string& path, FileHold why);
// Keeps a noted damaged file aside now; on failure it is held. ok when nothing was to be kept.
WriteResult keepAsideGuarded(DataFileSafety& safety, const std::string& path);
// Replaces the file atomically unless it is held (refused) or a damaged file before it cannot
// be kept aside (it is then held and the write refused).
WriteResult writeGuarded(DataFileSafety& safety, const std::string& path, std::string_view bytes);

} // namespace orvant
