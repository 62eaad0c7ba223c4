#pragma once
// Loading and saving the city list with the user in the loop: a missing or damaged file offers
// the default list, a failed write is reported.

#include "locations/city_list.h"

class QComboBox;

namespace orvant {

class Program;

// Fills `list` from "orvant.dat" with the zones of "orvant.dat.zones", and `chooser` with its names
// in list order, nothing selected. On damage asks whether to create the default file; after Cancel
// both hold what was read completely, and the file is left alone. The chooser is taken to show
// the names of `list` as it was (both empty the first time), so that only names that differ are
// replaced (updateChooser).
void loadCityList(Program& program, CityList& list, QComboBox& chooser);

// Replaces "orvant.dat" and the cities' zones beside it with `list`; a failure is shown, the old
// file stays and false is returned.
bool saveCityList(Program& program, const CityList& list);

// The chooser holds the list's names in list order and nothing is selected.
void fillChooser(QComboBox& chooser, const CityList& list);
// The same for a chooser that shows the names of `shown`: only the items between the names both
// lists begin and end with are replaced, so one entry added or taken out costs one item, not a
// refill. An editable chooser's text is cleared, as a refill clears it. A chooser holding another
// number of items than `shown` is filled anew.
void updateChooser(QComboBox& chooser, const CityList& shown, const CityList& list);

} // namespace orvant
