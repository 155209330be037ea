#include "TestPuzzles.h"

#include <vector>

#include "PuzzleBuilder.h"

namespace vantrel::testing {
namespace {

// A puzzle laid out by hand, with the title, author and copyright the tests expect.
Crossword LayOut(int width, int height, const std::vector<TestWord>& words,
                 bool rightToLeft = false, const LetterPairs& pairs = {}) {
  Crossword puzzle = MakeFinishedPuzzle(width, height, words, pairs, rightToLeft);
  puzzle.CrosswordTitle = QStringLiteral("Test puzzle");
  puzzle.AuthorName = QStringLiteral("Ann Author");
  puzzle.CopyrightText = QStringLiteral("Copyright 2024 Ann Author");
  return puzzle;
}

std::vector<TestWord> SmallPlacements() {
  // Positions are one-based column, then row. CATS fills columns 2 to 5 of row 2, TEN starts on
  // its T in column 4, and WING on row 4 joins the feet of COW and TEN.
  return {{QStringLiteral("CATS"), QStringLiteral("Pets that purr"), 2, 2, Across},
          {QStringLiteral("COW"), QStringLiteral("Milk giver"), 2, 2, Down},
          {QStringLiteral("TEN"), QStringLiteral("Two fives"), 4, 2, Down},
          {QStringLiteral("WING"), QStringLiteral("What a bird flies with"), 2, 4, Across}};
}

}  // namespace

Crossword SmallPuzzle() { return LayOut(5, 5, SmallPlacements()); }

Crossword IceCreamPuzzle() {
  // ICE CREAM runs from column 3 to 11, counting its space. SCOOP crosses it at its C in column 4,
  // MELT starts on its M in column 11, and PLATE starts at SCOOP's foot on row 8.
  return LayOut(15, 15,
                {{QStringLiteral("ICE CREAM"), QStringLiteral("Cold dessert"), 3, 5, Across},
                 {QStringLiteral("SCOOP"), QStringLiteral("Ladle out"), 4, 4, Down},
                 {QStringLiteral("MELT"), QStringLiteral("Turn to liquid"), 11, 5, Down},
                 {QStringLiteral("PLATE"), QStringLiteral("Dinner dish"), 4, 8, Across}});
}

Crossword RightToLeftPuzzle() { return LayOut(5, 5, SmallPlacements(), true); }

LetterPairs DutchPairs() {
  LetterPairs pairs;
  pairs.ParseCombineSetting(QStringLiteral("IJ"));
  return pairs;
}

Crossword LetterPairPuzzle() {
  // ZEE starts at column 2 because the pair IJ takes a single square, which puts Z in the second.
  return LayOut(5, 5,
                {{QStringLiteral("IJZER"), QStringLiteral("Metaal"), 1, 1, Across},
                 {QStringLiteral("ZEE"), QStringLiteral("Veel water"), 2, 1, Down}},
                false, DutchPairs());
}

Crossword WidePuzzle(int width, int firstLength) {
  // Example: width 6 and firstLength 3 give AAB in columns 1 to 3, BCD down column 3, and DEEE on
  // row 3 from column 3 to 6.
  const QString first = QString(firstLength - 1, u'A') + u'B';
  const QString second = u'D' + QString(width - firstLength, u'E');
  return LayOut(width, 3,
                {{first, QStringLiteral("First"), 1, 1, Across},
                 {QStringLiteral("BCD"), QStringLiteral("Link"), firstLength, 1, Down},
                 {second, QStringLiteral("Second"), firstLength, 3, Across}});
}

}  // namespace vantrel::testing
