/*
 * Checks a word from a saved file against the grid before it is placed, using 1-based cells and
 * their occupancy codes.
 */
#include "files/SavedWordPlacement.h"

#include "engine/Layout.h"

namespace vantrel {

namespace {

bool HoldsLetter(const Layout& grid, int x, int y) {
  const int code = grid.Occupancy(x, y);
  return code != EmptyCell && code != BlockedCell;
}

}  // namespace

bool CanPlaceSavedWord(const Layout& grid, const QString& word, int x, int y, int direction) {
  const int dx = direction == Across ? 1 : 0;
  const int dy = 1 - dx;
  if (word.isEmpty() || x < 1 || y < 1 || x > grid.GridWidth() || y > grid.GridHeight()) {
    return false;
  }
  // Room counts the cells from the start to the grid's far edge: Across at x 2 in a 5-wide grid
  // leaves 4, so a four-letter word fits and a five-letter one does not.
  const qsizetype room = direction == Across ? grid.GridWidth() - x + 1 : grid.GridHeight() - y + 1;
  if (word.size() > room) return false;
  const int length = static_cast<int>(word.size());
  // The grid's margin reads empty, so the cells before and after need no bounds test.
  if (HoldsLetter(grid, x - dx, y - dy) || HoldsLetter(grid, x + dx * length, y + dy * length)) {
    return false;
  }
  const int ownCode = direction == Across ? AcrossCell : DownCell;
  for (int k = 0; k < length; ++k) {
    const int cellX = x + dx * k;
    const int cellY = y + dy * k;
    const int code = grid.Occupancy(cellX, cellY);
    // A cell already in a word of this direction would merge two words, and a crossed cell must
    // hold the same letter.
    if (code == BlockedCell || (code & ownCode) != 0) return false;
    if (code != EmptyCell && grid.Letter(cellX, cellY) != word[k].unicode()) return false;
  }
  return true;
}

}  // namespace vantrel
