#pragma once

#include <QString>
#include <vector>

#include "engine/Layout.h"

namespace vantrel {

struct Crossword;

// A word of the used area, from 0 at its top-left square, numbered in reading order.
struct InterchangeWord {
  int X = 0;
  int Y = 0;
  WordDirection Direction = Across;
  int Length = 0;  // squares
  int Number = 0;
  QString Clue;
};

// A finished puzzle as the crossword interchange formats hold it: the used area row by row,
// each square with its text (a letter pair's two letters; empty for an unused square), and the
// words. Solvers read every grid left to right, so a right-to-left puzzle comes in the layout it
// was made in, before the window mirrored it: each word's letters then read in their order.
struct InterchangeGrid {
  int Width = 0;
  int Height = 0;
  std::vector<QString> Squares;
  std::vector<int> Numbers;             // per square, 0 where no word starts
  std::vector<InterchangeWord> Across;  // in number order
  std::vector<InterchangeWord> Down;

  const QString& Square(int x, int y) const { return Squares[Index(x, y)]; }
  int NumberAt(int x, int y) const { return Numbers[Index(x, y)]; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * Width + x; }
};

InterchangeGrid MakeInterchangeGrid(const Crossword& puzzle);

}  // namespace vantrel
