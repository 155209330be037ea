#pragma once

#include <optional>

class QComboBox;

namespace vantrel {

// Fills the list with the regions a user can choose for puzzle text, each item's data its
// character-set number: "(Automatically detect my region)" -1, "U.S. / Western Europe" 0,
// "Greek" 161, ... "Central European" 238.
void FillRegionList(QComboBox& list);

// Selects the item whose data is the character set; with no such item none is selected.
void SelectRegion(QComboBox& list, int charset);

// The character set of the selected item; nothing when none is selected.
std::optional<int> SelectedRegion(const QComboBox& list);

}  // namespace vantrel
