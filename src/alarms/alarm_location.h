#pragma once
// The clock of an alarm's location now: what the alarm window shows as "Time now" and what a
// snooze counts on. A row or clock that shows the location gives its offsets, from its zone when
// it follows one; an alarm whose location no row shows any more has the rule it was set with.

#include "core/offset_timeline.h"
#include "core/slot_table.h"
#include "core/zone_law.h"
#include "program/alarm_record.h"

namespace orvant {

// The location's offsets about the GMT moment `utc`.
OffsetTimeline alarmLocationTimeline(const SlotTable& table, const ZoneLawSource& zones,
                                     const AlarmRecord& alarm, SerialDate utc);
// The offset in force at the location at `utc`.
double alarmLocationOffset(const SlotTable& table, const ZoneLawSource& zones,
                           const AlarmRecord& alarm, SerialDate utc);

// The local row's offset in force at `utc`: the local time an alarm's moment is shown in.
double localOffsetAtMoment(const SlotTable& table, const ZoneLawSource& zones, SerialDate utc);

} // namespace orvant
