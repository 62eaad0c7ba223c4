#pragma once
// Why a data file could not be read, written or kept aside, as a code that each language can
// say; the operating system's own words travel as they are.

#include <string>

namespace orvant {

enum class FileProblem {
    System,            // the operating system's words
    NotRegularFile,    // "not a regular file"
    TooLarge,          // "larger than 64 MiB"
    ReadOnly,          // "the file is read-only"
    DamagedCopiesFull, // "there are N damaged copies already"
};

struct FileReason {
    FileProblem problem = FileProblem::System;
    std::string system; // for System
    int copies = 0;     // for DamagedCopiesFull
};

// Why nothing replaces a file in this run: "it could not be read (REASON)", or "it could not
// be kept as "COPY" (REASON)".
enum class HoldCause { Unreadable, NotKeptAside };

struct FileHold {
    HoldCause cause = HoldCause::Unreadable;
    FileReason reason;
    std::string keptAs; // for NotKeptAside
};

} // namespace orvant
