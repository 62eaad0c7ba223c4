#pragma once
// The offsets a compiled zone file (TZif, versions 1 to 4) states: the changes it lists, and
// the rule at its end for the times after them.

#include "core/posix_zone_rule.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvant {

struct ZoneFileChange {
    std::int64_t at = 0; // seconds since 1970 (GMT): the first second of the new offset
    int offset = 0;      // seconds east of GMT from `at` on
};

struct ZoneFile {
    int offsetBefore = 0;                // before the first listed change
    std::vector<ZoneFileChange> changes; // as listed, in time order
    std::optional<PosixZoneRule> rule;   // after the last listed change, when the file has one

    // The offset at `from`, and every change of it in (from, to).
    int offsetAt(std::int64_t t) const;
    std::vector<ZoneFileChange> changesIn(std::int64_t from, std::int64_t to) const;
};

// Reads the bytes of a zone file; none when they are not one.
std::optional<ZoneFile> parseZoneFile(std::string_view bytes);

} // namespace orvant
