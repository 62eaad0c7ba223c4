#pragma once
// Loading and saving the configuration with the user in the loop: a missing or damaged file
// offers the defaults, a failed write is reported.

namespace orvant {

class Program;

// Reads "orvant.cfg" and the zones its rows and clocks follow. On damage asks whether to start with
// the defaults (and their offsets), which are then written; false when the user refuses and the
// program is to end. Nothing is drawn: the caller shows the values.
bool loadSetup(Program& program);
// Replaces "orvant.cfg" and the rows' zones beside it with the current settings; a failure is
// shown and leaves the old file.
bool saveSetup(Program& program);

} // namespace orvant
