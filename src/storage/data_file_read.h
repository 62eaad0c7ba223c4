#pragma once
// Reading a data file whole, safely: only a regular file is read, never more than a size far
// above any real data file, and a FIFO or device never blocks or floods the reader.

#include "program/file_reason.h"

#include <cstddef>
#include <string>

namespace orvant {

inline constexpr std::size_t kMaxDataFileBytes = std::size_t{64} * 1024 * 1024;

struct ReadResult {
    bool ok = false;      // `bytes` holds the whole file
    bool missing = false; // there is no such file (a dangling link counts as none)
    std::string bytes;
    std::string reason; // why it could not be read, in English
    FileReason why;     // the same, for the user's language
};

// A file that exists but is no regular file, is larger than kMaxDataFileBytes or cannot be
// opened or read gives ok == false with the reason; nothing else is needed to tell it apart
// from a missing one.
ReadResult readDataFileBytes(const std::string& path);

} // namespace orvant
