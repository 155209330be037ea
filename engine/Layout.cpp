/*
 * Builds and edits the crossword layout grid. MakeEmpty sizes the letter and occupancy arrays with
 * a one-cell margin and fills the pool. PlaceWord writes a word's letters and OR-ed direction
 * codes, blocks the cells just before and after it, and moves its index from the pool to the
 * placed list. MirrorLeftToRight flips each row.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/WordList.h"

namespace vantrel {

void Layout::MakeEmpty(int gridWidth, int gridHeight, int wordCount) {
  width_ = gridWidth;
  height_ = gridHeight;
  // The margin adds one column and one row on each side: a 5 by 4 grid takes 7 * 6 = 42 cells.
  const std::size_t cells = static_cast<std::size_t>(gridWidth + 2) * (gridHeight + 2);
  letters_.assign(cells, 0);
  occupancy_.assign(cells, EmptyCell);
  placed_.clear();
  // One slot more than the word count, so 1-based word indexes address it directly.
  wordUsed_.assign(wordCount + 1, 0);
  unplaced_.resize(wordCount);
  std::iota(unplaced_.begin(), unplaced_.end(), 1);
}

void Layout::PlaceWord(const QString& word, int wordIndex, int x, int y, int direction) {
  const bool across = direction == Across;
  const int length = static_cast<int>(word.size());
  // Down steps one padded row, which is width + 2 cells wide.
  const int step = across ? 1 : width_ + 2;
  const int first = CellIndex(x, y);
  for (int k = 0; k < length; ++k) {
    letters_[first + k * step] = word[k].unicode();
    occupancy_[first + k * step] |= across ? AcrossCell : DownCell;
  }
  const int start = across ? x : y;
  const int limit = across ? width_ : height_;
  // Blocking skips a word that touches the edge, so the margin keeps reading empty: with width 5,
  // an across word at x 2 of length 3 ends at 4 and blocks cell 5.
  if (start > 1) occupancy_[first - step] = BlockedCell;
  if (start + length - 1 < limit) occupancy_[first + length * step] = BlockedCell;

  wordUsed_[wordIndex] = 1;
  placed_.push_back(PlacedWord{x, y, direction, wordIndex});

  const auto pooled = std::find(unplaced_.begin(), unplaced_.end(), wordIndex);
  // A word already out of the pool leaves the pool unchanged.
  if (pooled == unplaced_.end()) return;
  // The last entry fills the gap, so the pool order differs from a plain erase.
  *pooled = unplaced_.back();
  unplaced_.pop_back();
}

bool Layout::IsLetterCell(int x, int y) const { return !IsNonLetterCharacter(Letter(x, y)); }

void Layout::MirrorLeftToRight() {
  for (int y = 1; y <= height_; ++y) {
    // Only width / 2 pairs swap; the middle column of an odd width stays put.
    for (int j = 1; j <= width_ / 2; ++j) {
      std::swap(letters_[CellIndex(j, y)], letters_[CellIndex(width_ - j + 1, y)]);
      std::swap(occupancy_[CellIndex(j, y)], occupancy_[CellIndex(width_ - j + 1, y)]);
    }
  }
  for (PlacedWord& word : placed_) word.X = width_ - word.X + 1;
}

}  // namespace vantrel
