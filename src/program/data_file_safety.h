#pragma once
// What this run knows about its data files that protects them: which ones nothing may replace
// (they could not be read, or not be kept aside), and which were found damaged and are still to
// be kept aside (NAME.damaged, or NAME.damaged.2 and on when that is taken) before they are
// first replaced, and where they were kept.

#include <map>
#include <set>
#include <string>

namespace orvant {

struct DataFileSafety {
    std::map<std::string, std::string> held; // path -> why it is not replaced in this run
    std::set<std::string> damaged;           // read, damaged, and not yet kept aside
    std::map<std::string, std::string> kept; // path -> the copy it was last kept as
};

} // namespace orvant
