#pragma once
// Finding an entry of a long drop-down list by typing: any part of its name, spaces included,
// in any letter case ("york" finds "New York, United States"). The entries that hold the text
// are offered in a list under the box; one taken from there, by a click or with the arrows and
// Return, is chosen as from the box's own list, so its activated signal runs.

class QComboBox;
class QCompleter;

namespace orvant {

// Makes `chooser` editable, with the search on its entries (whatever model it is given later).
QCompleter* addNameSearch(QComboBox& chooser);

// True while the search's list is open on an entry that Return is taking: the text does not
// stand for itself then.
bool completionBeingTaken(const QComboBox& chooser);

// For a chooser whose text must be one of its entries: when typing ends (Return, or the focus
// leaves) on the name of an entry, in any letter case, that entry is chosen; Return also takes
// the one entry that holds the text when only one does. Any other text gives way to the entry
// chosen before, or to nothing.
void keepToEntries(QComboBox& chooser);

} // namespace orvant
