#pragma once
// The zone the computer is set to against the local row. Every time ORVANT shows comes from the
// computer's UTC clock, so a computer set to another zone than the local row shows nothing
// wrong; but it usually means the user travelled, or chose the local row by mistake. ORVANT says
// so once for each such zone and offers the matching city as the local row: a row that follows
// the zone, else the city list's city of that zone, else one made from the zone database.

namespace orvant {

class Program;

// Looks once now and then whenever the platform says the computer's zone may have changed.
void startComputerZoneWatch(Program& program);
// A look, as the tick's minute work takes it: nothing unless the computer's offset changed, or a
// change was announced, since the last one; a local row the user chooses is never questioned.
// While an editing window is open the look waits for the next minute.
void checkComputerZone(Program& program);

} // namespace orvant
