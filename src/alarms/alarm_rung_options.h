#pragma once
// What the alarms that have just rung take from their lines: the sound the alarm window plays,
// and for a repeating alarm its next time, stored as an ordinary alarm with the line moved to it.

#include "core/serial_date.h"
#include "program/alarm_record.h"

#include <vector>

namespace orvant {

class Program;

// Keeps the rung alarms' lines for the alarm window and Snooze; the sound of the last one is
// what the window plays.
void keepRungOptions(Program& program, const std::vector<AlarmRecord>& rung);

// Stores the next time of each rung alarm that repeats in the table in memory (the whole table:
// read from the file, or held by the alarm list), and moves its line to it. `listHoldsTable`:
// the alarm list shows the table and writes it at Done.
void storeNextRepeats(Program& program, const std::vector<AlarmRecord>& rung, SerialDate utcNow,
                      bool listHoldsTable);

} // namespace orvant
