#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"

namespace vantrel::testing {

// A word of a hand-made puzzle with its clue and the cell of its first letter, where the
// generator would have put it (before a right-to-left puzzle is mirrored); X 0 leaves the word
// unplaced.
struct TestWord {
  TestWord(QString word, QString clue, int x, int y, int direction)
      : Word(std::move(word)), Clue(std::move(clue)), X(x), Y(y), Direction(direction) {}
  // A word whose clue no test looks at: it has none.
  TestWord(QString word, int x, int y, int direction)
      : TestWord(std::move(word), QString(), x, y, direction) {}

  QString Word;
  QString Clue;
  int X;
  int Y;
  int Direction;
};

// A puzzle laid out by hand, as the generator and FinishCrossword leave it: the words in the
// order given (word i has index i), placed with their letter pairs combined, in a grid of the
// requested size; the puzzle keeps the pairs.
Crossword MakeFinishedPuzzle(int width, int height, const std::vector<TestWord>& words,
                             const LetterPairs& pairs = {}, bool rightToLeft = false);

}  // namespace vantrel::testing
