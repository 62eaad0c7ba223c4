#pragma once
// Replacing a data file so that an interrupted save never leaves a damaged one: the bytes go to
// a temporary file in the same directory, are flushed, and the temporary file is renamed over
// the old one. A symbolic link is written through: its target is replaced, the link stays.

#include <string>
#include <string_view>

namespace orvant {

struct WriteResult {
    bool ok = true;
    std::string reason;   // why it failed, for the user (from the operating system)
    bool refused = false; // not tried: the file is not to be replaced in this run
    explicit operator bool() const { return ok; }
};

// Keeps the permission bits of the file it replaces, and refuses to replace one the user made
// read-only (no write permission for its owner), whoever runs the program, or anything that is
// not a regular file.
WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

// The temporary file name a write of `path` starts from; mkstemp fills in the six X.
std::string temporaryNamePattern(const std::string& baseName);

// Keeps a damaged file as `path` + ".damaged" before defaults replace it (replacing an older
// copy). Does nothing when `path` does not exist; fails when it cannot be read whole.
WriteResult keepDamagedFile(const std::string& path);

} // namespace orvant
