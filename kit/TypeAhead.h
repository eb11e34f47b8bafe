// Type-ahead by words in a drop-down list of our own windows: letters typed
// on the list (closed or open) choose the item every typed word of which
// begins a word of the item, the one that reads as typed soonest first, so "new london" finds "Planet New London,
// New London" where the list's own type-ahead would stop at the first name
// starting "new". A pause of a second starts the typing afresh.
#pragma once

class QComboBox;

namespace tarnwick::kit {

void typeAheadByWords(QComboBox* list);

}  // namespace tarnwick::kit
