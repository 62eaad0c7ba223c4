#pragma once
// A new user's world, written at the first start: the city list made from the computer's zone
// database and the twenty slots around the computer's own zone.

#include <string>

namespace orvant {

class Program;

// Writes "orvant.dat" from the zone database under `zoneDir` and sets up and writes the
// configuration: the defaults, with the computer's zone on the local row 0 and cities around
// the world elsewhere, the rule dates and offsets of now. False, with nothing changed, when the
// folder holds no zone tables; the default settings and list are then taken as before.
bool startWithZoneWorld(Program& program, const std::string& zoneDir);

} // namespace orvant
