#pragma once
// A slot table as a user with offices around the world might set it up: every kind of
// summer-time rule, whole and half-hour offsets, windows that cross the turn of the year.

#include "core/serial_date.h"
#include "core/slot_table.h"

namespace orvant::bench {

// The moment the benchmarks run at: a summer afternoon, when most windows are open.
SerialDate benchMoment();

// Twenty slots with mixed rules; the rule dates and offsets are not yet computed.
SlotTable mixedSlotTable();

} // namespace orvant::bench
