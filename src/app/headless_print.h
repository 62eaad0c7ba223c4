#pragma once
// The texts the windows would show, printed without any window: for scripts and checks.

#include "core/clock.h"
#include "core/slot_table.h"
#include "program/setup.h"

#include <iosfwd>
#include <string>

namespace orvant {

// Reads the configuration from `dataDir`, computes as start-up does and prints one line per
// text. Returns the exit status: 0, or 1 when the configuration is missing or damaged.
// The texts for a configuration already read, worked out as start-up does: the rule dates of
// the clock's year, the offsets in effect, the format patterns.
void printTexts(SlotTable& table, const Setup& setup, const Clock& clock, std::ostream& out);

int runHeadlessPrint(const std::string& dataDir, const Clock& clock, std::ostream& out,
                     std::ostream& err);

} // namespace orvant
