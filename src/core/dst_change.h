#pragma once
// The model of the summer-time change watch: whether the local zone's summer time has begun or
// ended since it was last acknowledged, by how much the clock has to move for it, and whether
// the computer's own zone has already moved its clock (a Linux computer keeps its clock in UTC
// and changes its local time by itself).

#include "core/clock.h"
#include "core/slot_table.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvant {

// The local zone's summer-time state by the latest updateOffsets: 1 summer time, 0 standard
// time; nothing for a zone without summer time, which never changes.
std::optional<std::int16_t> localDstDueOf(const LocationSlot& local);

// The hours by which the local time moves when the local zone enters the state `due`:
// summerOffset - standardOffset when summer time begins, its negative when it ends.
double dstStepHours(const LocationSlot& local, std::int16_t due);

// The GMT moment at which the local zone last entered the state `due`: its rule's start boundary
// on its start day, its end boundary on its end day, a year back when this year's lies ahead.
SerialDate lastChangeMoment(const LocationSlot& local, std::int16_t due, SerialDate gmtNow);

// Whether the computer's own zone moved its local time by the local zone's step at its last
// change: its UTC offset now against the one it had just before that change. False when the
// clock knows no zone.
bool computerTookStep(const Clock& clock, const LocationSlot& local, std::int16_t due);

// "for  + 1  hour" or "for  - 1  hour"; another step in hours and minutes.
std::string stepCaption(double hours);

} // namespace orvant
