#pragma once

#include <QString>
#include <vector>

namespace vantrel {

enum WordDirection { Across = 1, Down = 2 };

// Occupancy codes: 1, 2 and 3 are OR-ed directions; 7 blocks the cell before and after a word.
enum CellCode { EmptyCell = 0, AcrossCell = 1, DownCell = 2, CrossingCell = 3, BlockedCell = 7 };

// A placed word: the cell of its first letter, its direction and its index in the word list.
struct PlacedWord {
  int X = 0;
  int Y = 0;
  int Direction = Across;
  int WordIndex = 0;

  friend bool operator==(const PlacedWord&, const PlacedWord&) = default;
};

// The layout of a crossword under construction: letters, occupancy codes, the placed words in
// placement order and the pool of words not yet placed. Coordinates are 1-based (X column,
// Y row); the grids keep a one-cell margin of empty cells around the used bounds so neighbour
// tests need no bounds checks. Copies are deep.
class Layout {
 public:
  // The empty layout: every cell empty, no word placed, the pool holding 1..wordCount.
  void MakeEmpty(int gridWidth, int gridHeight, int wordCount);

  int GridWidth() const { return width_; }
  int GridHeight() const { return height_; }

  // Valid for 0..GridWidth+1 and 0..GridHeight+1; the margin always reads empty.
  char16_t Letter(int x, int y) const { return letters_[CellIndex(x, y)]; }
  int Occupancy(int x, int y) const { return occupancy_[CellIndex(x, y)]; }

  const std::vector<PlacedWord>& Placed() const { return placed_; }
  int PlacedCount() const { return static_cast<int>(placed_.size()); }
  int WordsUsed() const { return static_cast<int>(placed_.size()); }
  bool WordUsed(int wordIndex) const { return wordUsed_[wordIndex] != 0; }

  // The pool, elements 1..UnplacedCount stored at [0..UnplacedCount-1].
  const std::vector<int>& Unplaced() const { return unplaced_; }
  std::vector<int>& Unplaced() { return unplaced_; }
  int UnplacedCount() const { return static_cast<int>(unplaced_.size()); }

  // Writes word (one character per cell) into the grid and records it; trusts its caller.
  void PlaceWord(const QString& word, int wordIndex, int x, int y, int direction);

  // A cell is part of the puzzle when its character is not a non-letter character (so an
  // empty cell is not, a space is).
  bool IsLetterCell(int x, int y) const;

  // Mirrors letters, occupancy and every placed X left to right (right-to-left puzzles).
  void MirrorLeftToRight();

  // Makes room for one more word index (the crossword file reader adds words one at a time).
  void AddWordSlot() { wordUsed_.push_back(0); }

  friend bool operator==(const Layout&, const Layout&) = default;

 private:
  int CellIndex(int x, int y) const { return y * (width_ + 2) + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<char16_t> letters_;
  std::vector<int> occupancy_;
  std::vector<PlacedWord> placed_;
  std::vector<char> wordUsed_;  // index 0 unused
  std::vector<int> unplaced_;
};

}  // namespace vantrel
