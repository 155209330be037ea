/*
 * Builds the finished square puzzles declared in GridImagePuzzles.h. Each word is given as its
 * text, the column and row of its first letter counted from 1, and a direction. FramePuzzle, for
 * example, puts ARMOR down from column 3, row 1. Each puzzle goes through MakeFinishedPuzzle with
 * equal width and height, and all of them share the title used in the EPS title and template
 * tests.
 */
#include "GridImagePuzzles.h"

#include <vector>

#include "PuzzleBuilder.h"

namespace vantrel::testing {
namespace {

// The picture tests need no clues, and no letter pairs (pictures of pairs use the small pair
// puzzle of TestPuzzles.h).
Crossword FinishedSquare(int size, const std::vector<TestWord>& words) {
  Crossword puzzle = MakeFinishedPuzzle(size, size, words);
  // This is the text the folder-template export test expects in place of CrosswordName.
  puzzle.CrosswordTitle = QStringLiteral("Grid picture");
  return puzzle;
}

}  // namespace

Crossword FramePuzzle() {
  return FinishedSquare(5, {{QStringLiteral("HEART"), 1, 1, Across},
                            {QStringLiteral("HALVE"), 1, 1, Down},
                            {QStringLiteral("ARMOR"), 3, 1, Down},
                            {QStringLiteral("TENET"), 5, 1, Down},
                            {QStringLiteral("LEMON"), 1, 3, Across},
                            {QStringLiteral("EGRET"), 1, 5, Across}});
}

Crossword MakerPuzzle() {
  return FinishedSquare(15, {{QStringLiteral("CROSSWORD MAKER"), 1, 1, Across},
                             {QStringLiteral("OAK"), 3, 1, Down},
                             {QStringLiteral("CHARACTERISTICS"), 1, 1, Down},
                             {QStringLiteral("REPRESENTATIVES"), 15, 1, Down},
                             {QStringLiteral("SQUEAMISHNESSES"), 1, 15, Across}});
}

Crossword CafePuzzle() {
  return FinishedSquare(
      4, {{QStringLiteral("CAFÉ"), 1, 1, Across}, {QStringLiteral("ÉTÉ"), 4, 1, Down}});
}

}  // namespace vantrel::testing
