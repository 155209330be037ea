/*
 * Checks UnusedWordsText, which builds the message about words left out of a puzzle. It returns an
 * empty string when every word was placed, a single sentence naming the word when one is left out,
 * and a count followed by a list after an empty line when several are. The line break comes from
 * the caller. PuzzleWithUnplaced makes each puzzle by emptying a grid and then taking words out of
 * its unplaced pool.
 */
#include <gtest/gtest.h>

#include "engine/Crossword.h"
#include "shell/LayoutReport.h"

namespace vantrel {
namespace {

// placedCount must not exceed the number of words, or the erase runs past the pool's end. For
// example, {"CAT", "CAR"} with 1 leaves only CAR unplaced.
Crossword PuzzleWithUnplaced(const std::vector<QString>& words, int placedCount) {
  Crossword puzzle;
  LetterPairs pairs;
  for (const QString& word : words) puzzle.Words.AddWordEntry(word, QStringLiteral("Clue"), pairs);
  puzzle.Grid.MakeEmpty(10, 10, puzzle.Words.WordCount());
  // The pool still holds every word; taking the first ones out leaves the rest unplaced.
  std::vector<int>& pool = puzzle.Grid.Unplaced();
  // With CAT, CAR, ARC and TAR and placedCount 1, the pool keeps CAR, ARC and TAR in that order,
  // as the several-words test expects.
  pool.erase(pool.begin(), pool.begin() + placedCount);
  return puzzle;
}

TEST(LayoutReport, NoWordLeftOutSaysNothing) {
  EXPECT_TRUE(UnusedWordsText(PuzzleWithUnplaced({"CAT", "CAR"}, 2), "\r\n").isEmpty());
}

TEST(LayoutReport, OneWordLeftOutIsNamed) {
  EXPECT_EQ(UnusedWordsText(PuzzleWithUnplaced({"CAT", "CAR"}, 1), "\r\n"),
            QStringLiteral("The word CAR was not used in this puzzle."));
}

TEST(LayoutReport, SeveralWordsLeftOutAreListedAfterAnEmptyLine) {
  const Crossword puzzle = PuzzleWithUnplaced({"CAT", "CAR", "ARC", "TAR"}, 1);
  const QString expected = QStringLiteral(
      "3 words were not used in this puzzle.  The words that were not used in this puzzle "
      "were:%1%1CAR, ARC, TAR.");
  // Both %1 placeholders take the separator, so the two checks show that only the line break
  // changes between "\r\n" and "\n".
  EXPECT_EQ(UnusedWordsText(puzzle, "\r\n"), expected.arg("\r\n"));
  EXPECT_EQ(UnusedWordsText(puzzle, "\n"), expected.arg("\n"));
}

}  // namespace
}  // namespace vantrel
