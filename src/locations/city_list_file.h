#pragma once
// Loading and saving the city list with the user in the loop: a missing or damaged file offers
// the default list, a failed write is reported.

#include "locations/city_list.h"

class QComboBox;

namespace orvant {

class Program;

// Fills `list` from "orvant.dat" with the zones of "orvant.dat.zones", and `chooser` with its names
// in list order, nothing selected. On damage asks whether to create the default file; after Cancel
// both hold what was read completely, and the file is left alone.
void loadCityList(Program& program, CityList& list, QComboBox& chooser);

// Replaces "orvant.dat" and the cities' zones beside it with `list`; a failure is shown, the old
// file stays and false is returned.
bool saveCityList(Program& program, const CityList& list);

// The chooser holds the list's names in list order and nothing is selected.
void fillChooser(QComboBox& chooser, const CityList& list);

} // namespace orvant
