#pragma once
// Replacing a data file so that an interrupted save never leaves a damaged one: the bytes go to
// a temporary file in the same directory, are flushed, and the temporary file is renamed over
// the old one.

#include <string>
#include <string_view>

namespace orvant {

struct WriteResult {
    bool ok = true;
    std::string reason; // why it failed, for the user (from the operating system)
    explicit operator bool() const { return ok; }
};

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

// Keeps a damaged file as `path` + ".damaged" before defaults replace it (replacing an older
// copy). Does nothing when `path` does not exist.
WriteResult keepDamagedFile(const std::string& path);

} // namespace orvant
