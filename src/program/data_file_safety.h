#pragma once
// What this run knows about its data files that protects them: which ones nothing may replace
// (they could not be read, or not be kept aside), and which were found damaged and are still to
// be kept as NAME.damaged before they are first replaced.

#include <map>
#include <set>
#include <string>

namespace orvant {

struct DataFileSafety {
    std::map<std::string, std::string> held; // path -> why it is not replaced in this run
    std::set<std::string> damaged;           // read, damaged, and not yet kept aside
};

} // namespace orvant
