#pragma once
// Giving a main-window row a city of the list: a double-click on the row's name.

#include "locations/location_choice.h"

namespace orvant {

class Program;

// Opens the location setup for `row` (asking first on the local row) and, once it has closed,
// writes the chosen city into the row's slot and recomputes and redraws every time. The click
// that preceded the double-click is undone, so the taskbar row stays as it was.
void chooseRowLocation(Program& program, int row);
// The same from the row's menu, where no click chose a taskbar row.
void chooseRowLocationFromMenu(Program& program, int row);

// Writes `chosen` into the row's slot, its name into the row, and recomputes and redraws every
// time; on the local row the new location is the local zone, without a question.
void giveRowLocation(Program& program, int row, const ChosenLocation& chosen);

} // namespace orvant
