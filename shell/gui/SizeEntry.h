#pragma once

#include <QString>
#include <optional>

#include "engine/PuzzleSize.h"

namespace vantrel {

// The whole number a size box holds: an optional sign, digits and a decimal point, spaces
// around allowed, rounded with halves to the even neighbour (12.5 gives 12). Nothing when the
// text is no number.
std::optional<double> WholeSizeFromText(const QString& text);

// Larger than the wizard allows; a number beyond the 32-bit range, either way, counts as too big.
bool ExceedsMaximumSize(double size);

// The size as the puzzle stores it, held to the 32-bit range.
int StoredSize(double size);

}  // namespace vantrel
