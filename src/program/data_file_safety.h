#pragma once
// What this run knows about its data files that protects them: which ones nothing may replace
// (they could not be read, or not be kept aside), and which were found damaged and are still to
// be kept aside (NAME.damaged, or NAME.damaged.2 and on when that is taken) before they are
// first replaced, and where they were kept.

#include "program/file_reason.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvant {

// A replacement whose bytes are in its temporary file, still open, not yet synced or in place.
struct StagedWrite {
    std::string path;      // the file replaced (the end of its links)
    std::string temporary; // beside it
    int fd = -1;
    bool replace = true; // else it must not take the place of anything
};

struct DataFileSafety {
    std::map<std::string, FileHold> held;    // path -> why it is not replaced in this run
    std::set<std::string> damaged;           // read, damaged, and not yet kept aside
    std::map<std::string, std::string> kept; // path -> the copy it was last kept as
    // While staging, replacements wait here to be put in place together (stageDataFiles).
    bool staging = false;
    std::vector<StagedWrite> staged;
};

} // namespace orvant
