/*
 * Turns the puzzle's used area into the interchange grid. Each used square gets its letter text
 * with letter pairs combined, and coordinates shift to start at 0. In a right-to-left puzzle the
 * columns are flipped so the file reads left to right. Each placed word is measured by walking the
 * occupancy codes and then sorted into reading order. A square gets its number the first time a
 * word starting there is met, so an across and a down word starting at one square share it.
 */
#include "publish/formats/InterchangeGrid.h"

#include <algorithm>
#include <tuple>

#include "engine/Crossword.h"

namespace vantrel {
namespace {

// BlockedCell is ruled out before the bit test, so it ends a word whatever bits its code holds.
bool RunsThrough(int occupancy, WordDirection direction) {
  return occupancy != BlockedCell && (occupancy & direction) != 0;
}

int SquaresOf(const Crossword& puzzle, const PlacedWord& placed) {
  // An across word of a right-to-left puzzle runs toward smaller x from its start, so the walk
  // steps -1 there; down words always step +1.
  const int step = placed.Direction == Across && puzzle.PuzzleRightToLeft ? -1 : 1;
  int length = 0;
  int x = placed.X;
  int y = placed.Y;
  while (RunsThrough(puzzle.Grid.Occupancy(x, y), static_cast<WordDirection>(placed.Direction))) {
    ++length;
    (placed.Direction == Across ? x : y) += step;
  }
  return length;
}

}  // namespace

InterchangeGrid MakeInterchangeGrid(const Crossword& puzzle) {
  InterchangeGrid grid;
  // Clamped at 0 so that a negative trim size yields an empty grid instead of a negative vector
  // size.
  grid.Width = std::max(0, puzzle.TrimWidth);
  grid.Height = std::max(0, puzzle.TrimHeight);
  const bool mirrored = puzzle.PuzzleRightToLeft;
  // With TrimLeft 3 and TrimRight 7, x 5 becomes 2 either way, but x 7 becomes 4 unmirrored and 0
  // mirrored.
  const auto fileX = [&](int x) { return mirrored ? puzzle.TrimRight - x : x - puzzle.TrimLeft; };
  grid.Squares.assign(static_cast<std::size_t>(grid.Width) * grid.Height, QString());
  grid.Numbers.assign(grid.Squares.size(), 0);
  for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) {
    for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
      const int code = puzzle.Grid.Occupancy(x, y);
      if (code == EmptyCell || code == BlockedCell) continue;
      // Unused squares keep the empty string that the writers read as unused.
      grid.Squares[grid.Index(fileX(x), y - puzzle.TrimTop)] =
          puzzle.Pairs.CombinePairs(QString(QChar(puzzle.Grid.Letter(x, y))), true);
    }
  }
  std::vector<InterchangeWord> words;
  for (const PlacedWord& placed : puzzle.Grid.Placed()) {
    // The start goes through fileX as well, so a mirrored across word, which runs leftward from
    // placed.X, runs rightward from its file start; Number stays 0 until the loop below.
    words.push_back({fileX(placed.X), placed.Y - puzzle.TrimTop,
                     static_cast<WordDirection>(placed.Direction), SquaresOf(puzzle, placed), 0,
                     puzzle.Words.Entry(placed.WordIndex).Clue});
  }
  // Numbers in reading order of the file's grid, across before down at one square.
  std::sort(words.begin(), words.end(), [](const InterchangeWord& a, const InterchangeWord& b) {
    return std::tie(a.Y, a.X, a.Direction) < std::tie(b.Y, b.X, b.Direction);
  });
  int number = 0;
  for (InterchangeWord& word : words) {
    int& squareNumber = grid.Numbers[grid.Index(word.X, word.Y)];
    // The first word at a square draws the next number and a second word there reuses it: an
    // across and a down word at (0,0) both get 1.
    if (squareNumber == 0) squareNumber = ++number;
    word.Number = squareNumber;
    (word.Direction == Across ? grid.Across : grid.Down).push_back(word);
  }
  return grid;
}

}  // namespace vantrel
