#pragma once

#include "engine/Crossword.h"

namespace vantrel {

// The printed and picture grids decide from the occupancy codes which squares are unused: an
// empty cell and the blocked cell before or after a word.
inline bool IsUnusedSquare(const Crossword& puzzle, int x, int y) {
  const int code = puzzle.Grid.Occupancy(x, y);
  return code == EmptyCell || code == BlockedCell;
}

// Visits the used area column by column, the order every grid picture is drawn in.
template <typename Visit>
void ForEachTrimmedCell(const Crossword& puzzle, Visit visit) {
  for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
    for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) visit(x, y);
  }
}

}  // namespace vantrel
