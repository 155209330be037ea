/*
 * Checks FinishCrossword on puzzles whose words are placed by hand. MakeGrid fills the word list,
 * rebuilds the work words with the fixture's pairs and makes an empty layout, and Place puts work
 * words on it. FinishCrossword then works out the clue numbers, the per-cell starts, the trimmed
 * letter area, the answer text and the signature, and mirrors right-to-left grids. Set any pair
 * setting before MakeGrid, because the words are added and rebuilt with the pairs as they stand
 * then.
 */
#include <gtest/gtest.h>

#include "engine/Crossword.h"

namespace vantrel {
namespace {

// A puzzle whose words are placed by hand, as the crossword file reader does.
class FinishedPuzzleTest : public testing::Test {
 protected:
  void MakeGrid(int width, int height, const QStringList& words) {
    puzzle.GridWidth = width;
    puzzle.GridHeight = height;
    // Each word gets the same clue "clue", which the work-word test expects to find again.
    for (const QString& word : words) puzzle.Words.AddWordEntry(word, "clue", pairs);
    RebuildWorkWords(puzzle, pairs);
    puzzle.Grid.MakeEmpty(width, height, puzzle.Words.WordCount());
  }

  void Place(int index, int x, int y, int direction) {
    // Word indexes are 1-based. The text placed is the work word, so pair substitutes occupy one
    // cell each.
    puzzle.Grid.PlaceWord(puzzle.WorkWord(index).Word, index, x, y, direction);
  }

  LetterPairs pairs;
  Crossword puzzle;
};

TEST_F(FinishedPuzzleTest, NumbersStartsInReadingOrderWithBothCluesOnOneCell) {
  // CAT runs across from (2,1), CAR down from its C, TOM down from its T at (4,1), and RAM across
  // from CAR's R at (2,3). In reading order that gives 1 at (2,1) with both clues, 2 at (4,1) and
  // 3 at (2,3).
  MakeGrid(6, 5, {"CAT", "CAR", "TOM", "RAM"});
  Place(1, 2, 1, Across);
  Place(2, 2, 1, Down);
  Place(3, 4, 1, Down);
  Place(4, 2, 3, Across);
  FinishCrossword(puzzle);

  ASSERT_EQ(puzzle.NumberCount(), 3);
  EXPECT_EQ(puzzle.Number(1).AcrossWord, 1);
  EXPECT_EQ(puzzle.Number(1).DownWord, 2);
  EXPECT_EQ(puzzle.Number(1).X, 2);
  EXPECT_EQ(puzzle.Number(1).Y, 1);
  EXPECT_EQ(puzzle.Number(2).AcrossWord, 0);
  EXPECT_EQ(puzzle.Number(2).DownWord, 3);
  EXPECT_EQ(puzzle.Number(3).AcrossWord, 4);
  EXPECT_EQ(puzzle.Number(3).Y, 3);
  EXPECT_EQ(puzzle.CellStartAt(2, 1).Number, 1);
  EXPECT_EQ(puzzle.CellStartAt(4, 1).Number, 2);
  EXPECT_EQ(puzzle.CellStartAt(2, 3).Number, 3);
  EXPECT_EQ(puzzle.CellStartAt(3, 1).Number, 0);
  // CellStarts has an entry for all 6 x 5 = 30 cells, and cells that start no word carry number 0.
  EXPECT_EQ(puzzle.CellStarts.size(), 30u);
}

TEST_F(FinishedPuzzleTest, TrimsToTheLetterCells) {
  MakeGrid(9, 8, {"CAT", "CAR"});
  Place(1, 4, 3, Across);
  Place(2, 4, 3, Down);
  FinishCrossword(puzzle);
  // CAT covers columns 4 to 6 of row 3, and CAR covers rows 3 to 5 of column 4, so the trimmed box
  // is 3 x 3.
  EXPECT_EQ(puzzle.TrimLeft, 4);
  EXPECT_EQ(puzzle.TrimRight, 6);
  EXPECT_EQ(puzzle.TrimTop, 3);
  EXPECT_EQ(puzzle.TrimBottom, 5);
  EXPECT_EQ(puzzle.TrimWidth, 3);
  EXPECT_EQ(puzzle.TrimHeight, 3);
  // The answer text reads the letter cells row by row: CAT on row 3, then A and R below it.
  EXPECT_EQ(puzzle.AnswerText, "CATAR");
}

TEST_F(FinishedPuzzleTest, EmptyGridGivesAnInvertedArea) {
  MakeGrid(10, 8, {"CAT", "DOG"});
  FinishCrossword(puzzle);
  // With no letters the bounds stay inverted: top and left at one past the height and width (9 and
  // 11), bottom and right at 0.
  EXPECT_EQ(puzzle.TrimTop, 9);
  EXPECT_EQ(puzzle.TrimBottom, 0);
  EXPECT_EQ(puzzle.TrimLeft, 11);
  EXPECT_EQ(puzzle.TrimRight, 0);
  EXPECT_EQ(puzzle.NumberCount(), 0);
  EXPECT_EQ(puzzle.AnswerText, "");
}

TEST_F(FinishedPuzzleTest, AnswerTextShowsSpacesAsPlusAndKeepsPairSubstitutes) {
  pairs.ParseCombineSetting("IJ");
  MakeGrid(9, 3, {"ICE CREAM", "IJS"});
  Place(1, 1, 1, Across);
  Place(2, 1, 3, Across);
  FinishCrossword(puzzle);
  // The space in ICE CREAM reads as '+', and the IJ cell keeps its single substitute character,
  // followed by S from row 3.
  EXPECT_EQ(puzzle.AnswerText, QString("ICE+CREAM") + QChar(0x4A49) + "S");
}

TEST_F(FinishedPuzzleTest, RightToLeftMirrorsAroundTheMiddleColumn) {
  MakeGrid(7, 3, {"CAT", "ETA"});
  Place(1, 2, 2, Across);
  Place(2, 4, 1, Down);
  puzzle.PuzzleRightToLeft = true;
  FinishCrossword(puzzle);

  // Columns mirror as x to width + 1 - x, so CAT's start moves from 2 to 6 and is written
  // leftwards, while column 4 maps onto itself.
  EXPECT_EQ(puzzle.Grid.Placed()[0].X, 6);
  EXPECT_EQ(puzzle.Grid.Placed()[1].X, 4);
  EXPECT_EQ(puzzle.Grid.Letter(6, 2), u'C');
  EXPECT_EQ(puzzle.Grid.Letter(5, 2), u'A');
  EXPECT_EQ(puzzle.Grid.Letter(4, 2), u'T');
  EXPECT_EQ(puzzle.Grid.Occupancy(7, 2), BlockedCell);
  // Numbers still run left to right: the down word's column comes first.
  EXPECT_EQ(puzzle.Number(1).DownWord, 2);
  EXPECT_EQ(puzzle.Number(2).AcrossWord, 1);
  EXPECT_EQ(puzzle.Number(2).X, 6);
  // Reading the mirrored grid left to right gives E on row 1, then T, A, C on row 2, then A on row
  // 3.
  EXPECT_EQ(puzzle.AnswerText, "ETACA");
}

TEST_F(FinishedPuzzleTest, SignatureListsWordsThenRequestedSize) {
  MakeGrid(12, 10, {"cat", "dog"});
  // The signature is each word's 1-based index followed by the word in upper case, then
  // ";width;height". FinishCrossword stores the same value.
  EXPECT_EQ(MakePuzzleSignature(puzzle), "1CAT2DOG;12;10");
  FinishCrossword(puzzle);
  EXPECT_EQ(puzzle.PuzzleSignature, "1CAT2DOG;12;10");
}

TEST_F(FinishedPuzzleTest, WorkWordsCombinePairsAndKeepClues) {
  pairs.ParseCombineSetting("IJ");
  MakeGrid(9, 9, {"IJSIJ", "DOG"});
  ASSERT_EQ(puzzle.WorkWords.size(), 2u);
  // Both IJ pairs in IJSIJ become the substitute character, which makes a 3-character work word
  // with its clue kept.
  EXPECT_EQ(puzzle.WorkWord(1).Word, QString(QChar(0x4A49)) + "S" + QChar(0x4A49));
  EXPECT_EQ(puzzle.WorkWord(1).Clue, "clue");
  EXPECT_EQ(puzzle.WorkWord(2).Word, "DOG");
}

}  // namespace
}  // namespace vantrel
