#pragma once

#include <QString>
#include <vector>

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"

namespace vantrel::testing {

struct WordPlacement {
  QString Word;
  int X;
  int Y;
  int Direction;
};

// A finished puzzle with the words placed as listed, each with its position in the list as
// its index.
Crossword FinishedPuzzle(int width, int height, const std::vector<WordPlacement>& placements,
                         const LetterPairs& pairs = {}, bool rightToLeft = false);

// Four words around the edge of a 5 x 5 square starting at (left, top), leaving the middle
// nine cells unused:
//   HELLO
//   A...A
//   P...S
//   P...I
//   YARDS
Crossword RingPuzzle(int gridWidth, int gridHeight, int left, int top);

// An across word as wide and a down word as tall as asked, crossing at the top-left cell.
Crossword CornerPuzzle(int across, int down);

}  // namespace vantrel::testing
