/*
 * Finds the offsets in force at an alarm's location by matching its name against the slots. A
 * match gives the slot's kept timeline or a newly built one; without a match the rule stored in
 * the alarm serves. The offset functions look a GMT moment up in such a timeline.
 */
#include "alarms/alarm_location.h"

#include "alarms/alarm_offsets.h"

namespace orvant {

OffsetTimeline alarmLocationTimeline(const SlotTable& table, const ZoneLawSource& zones,
                                     const AlarmRecord& alarm, SerialDate utc) {
    const std::int64_t t = unixSecondsOf(utc);
    for (std::size_t i = 0; i < table.slot.size(); ++i) {
        const LocationSlot& s = table.slot[i];
        // The first slot with the name decides; a later one of the same name is not consulted.
        if (s.name != alarm.locationName) {
            continue;
        }
        // The tick keeps the slot's offsets for this year and the next.
        const SlotTimeline& kept = table.timelines[i];
        // The kept timeline reaches up to, but not including, its end; a moment outside it needs a
        // new one.
        if (kept.built && kept.timeline.from <= t && t < kept.timeline.to) {
            return kept.timeline;
        }
        return locationTimeline({s.dstRule, s.dstStart, s.dstEnd, s.standardOffset, s.summerOffset},
                                s.zone, utc, zones);
    }
    // The empty zone makes locationTimeline go by the alarm's own rule.
    return locationTimeline(
        {alarm.dstRule, alarm.dstStart, alarm.dstEnd, alarm.standardOffset, alarm.summerOffset}, {},
        utc, {});
}

double alarmLocationOffset(const SlotTable& table, const ZoneLawSource& zones,
                           const AlarmRecord& alarm, SerialDate utc) {
    return offsetAt(alarmLocationTimeline(table, zones, alarm, utc), unixSecondsOf(utc));
}

double localOffsetAtMoment(const SlotTable& table, const ZoneLawSource& zones, SerialDate utc) {
    const LocationSlot& local = table.slot[static_cast<std::size_t>(table.localSlot)];
    return offsetAt(locationTimeline({local.dstRule, local.dstStart, local.dstEnd,
                                      local.standardOffset, local.summerOffset},
                                     local.zone, utc, zones),
                    unixSecondsOf(utc));
}

} // namespace orvant
