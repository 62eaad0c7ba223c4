#pragma once
// The texts the windows would show, printed without any window: for scripts and checks.

#include "core/clock.h"
#include "core/slot_table.h"
#include "core/zone_law.h"
#include "program/setup.h"

#include <iosfwd>
#include <string>

namespace orvant {

// The texts for a configuration already read, worked out as the windows do: the rule dates of
// the local row's year, the offsets in force at the clock's UTC moment (the zones from `zones`),
// the format patterns.
void printTexts(SlotTable& table, const Setup& setup, const Clock& clock,
                const ZoneLawSource& zones, std::ostream& out);

// Reads the configuration from `dataDir` and prints one line per text. Returns the exit status:
// 0, or 1 when the configuration is missing or damaged.
int runHeadlessPrint(const std::string& dataDir, const Clock& clock, const ZoneLawSource& zones,
                     std::ostream& out, std::ostream& err);

} // namespace orvant
