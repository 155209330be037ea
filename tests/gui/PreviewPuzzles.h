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

// Words of every kind the preview draws, in a grid larger than its frame: wide letters, a space,
// a letter pair (IJ) in a cell, unused cells, words on every edge.
Crossword SamplerPuzzle();

// A puzzle far larger than the program lays out, as a crossword file may hold one: wordCount
// nine-letter across words in rows, ten columns apart, in a size x size grid.
Crossword LargePuzzle(int size, int wordCount);

}  // namespace vantrel::testing
