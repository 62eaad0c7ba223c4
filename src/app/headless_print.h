#pragma once
// The texts the windows would show, printed without any window: for scripts and checks.

#include "core/clock.h"

#include <iosfwd>
#include <string>

namespace orvant {

// Reads the configuration from `dataDir`, computes as start-up does and prints one line per
// text. Returns the exit status: 0, or 1 when the configuration is missing or damaged.
int runHeadlessPrint(const std::string& dataDir, const Clock& clock, std::ostream& out,
                     std::ostream& err);

} // namespace orvant
