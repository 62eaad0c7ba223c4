#pragma once
// What the program knows about the zone the computer is set to: the zones it has told the user
// about already (kept in a file, so that no zone is asked about twice), and the computer's offset
// at the last look, so that the minute's look costs nothing while it stays.

#include <optional>
#include <set>
#include <string>

namespace orvant {

struct ComputerZoneState {
    std::set<std::string> asked;
    bool askedRead = false;
    // A look with the computer's offset as it was and no change announced does nothing.
    std::optional<double> lastComputerOffset;
    bool changeAnnounced = true; // the first look always looks
    bool asking = false;         // a question is open
};

} // namespace orvant
