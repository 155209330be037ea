#pragma once

#include "engine/Crossword.h"

namespace vantrel::testing {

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
