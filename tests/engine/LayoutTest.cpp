/*
 * Tests Layout on a 6 by 5 grid for nine words: the empty state and full pool, blocking of the
 * cells just past each word's ends, crossings, the order of the pool as words leave it, spaces as
 * letters, and left-to-right mirroring.
 */
#include <gtest/gtest.h>

#include "engine/Layout.h"

namespace vantrel {
namespace {

class LayoutTest : public testing::Test {
 protected:
  void SetUp() override { grid.MakeEmpty(6, 5, 9); }

  Layout grid;
};

TEST_F(LayoutTest, StartsEmptyWithEveryWordInThePool) {
  EXPECT_EQ(grid.GridWidth(), 6);
  EXPECT_EQ(grid.GridHeight(), 5);
  EXPECT_EQ(grid.WordsUsed(), 0);
  EXPECT_EQ(grid.Unplaced(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int y = 0; y <= 6; ++y) {
    // Reads one cell beyond every edge; those cells read as empty and as not holding a letter.
    for (int x = 0; x <= 7; ++x) {
      EXPECT_EQ(grid.Occupancy(x, y), EmptyCell);
      EXPECT_FALSE(grid.IsLetterCell(x, y));
    }
  }
}

TEST_F(LayoutTest, BlocksTheEndsInsideTheGridOnly) {
  grid.PlaceWord("CAT", 1, 1, 2, Across);
  grid.PlaceWord("DOG", 2, 4, 5, Across);
  grid.PlaceWord("EMU", 3, 6, 1, Down);
  grid.PlaceWord("OX", 4, 2, 4, Down);
  // CAT fills X 1 to 3 on row 2: the cell before it at X 0 is outside the grid and stays empty,
  // while X 4 is blocked; the ends of DOG, EMU and OX follow the same rule.
  EXPECT_EQ(grid.Occupancy(0, 2), EmptyCell);
  EXPECT_EQ(grid.Occupancy(4, 2), BlockedCell);
  EXPECT_EQ(grid.Occupancy(3, 5), BlockedCell);
  EXPECT_EQ(grid.Occupancy(7, 5), EmptyCell);
  EXPECT_EQ(grid.Occupancy(6, 0), EmptyCell);
  EXPECT_EQ(grid.Occupancy(6, 4), BlockedCell);
  EXPECT_EQ(grid.Occupancy(2, 3), BlockedCell);
  EXPECT_EQ(grid.Occupancy(2, 6), EmptyCell);
  EXPECT_EQ(grid.Occupancy(2, 5), DownCell);
  EXPECT_EQ(grid.Letter(2, 5), u'X');
  // The third placement is EMU, from (6, 1) down, as word 3.
  EXPECT_EQ(grid.Placed()[2], (PlacedWord{6, 1, Down, 3}));
}

TEST_F(LayoutTest, CrossingKeepsTheLetterAndJoinsTheCodes) {
  grid.PlaceWord("CAT", 1, 2, 3, Across);
  grid.PlaceWord("BAY", 2, 3, 2, Down);
  EXPECT_EQ(grid.Occupancy(3, 3), CrossingCell);
  EXPECT_EQ(grid.Letter(3, 3), u'A');
  EXPECT_EQ(grid.Occupancy(2, 3), AcrossCell);
  EXPECT_EQ(grid.Occupancy(3, 2), DownCell);
  EXPECT_EQ(grid.Occupancy(3, 1), BlockedCell);
  EXPECT_TRUE(grid.WordUsed(1));
  EXPECT_TRUE(grid.WordUsed(2));
  EXPECT_FALSE(grid.WordUsed(3));
  EXPECT_EQ(grid.WordsUsed(), 2);
}

TEST_F(LayoutTest, PoolLosesThePlacedWordLastEntryFillingTheGap) {
  grid.Unplaced() = {3, 5, 9};
  grid.PlaceWord("CAT", 3, 1, 1, Across);
  // Removing 3 from {3, 5, 9} moves the last entry, 9, into its slot.
  EXPECT_EQ(grid.Unplaced(), (std::vector<int>{9, 5}));
  grid.PlaceWord("DOG", 9, 1, 3, Across);
  EXPECT_EQ(grid.Unplaced(), (std::vector<int>{5}));
  grid.PlaceWord("EMU", 5, 1, 5, Across);
  EXPECT_TRUE(grid.Unplaced().empty());
}

TEST_F(LayoutTest, WordOutsideThePoolIsStillRecorded) {
  grid.PlaceWord("CAT", 4, 1, 1, Across);
  grid.PlaceWord("COW", 4, 1, 1, Down);
  EXPECT_EQ(grid.PlacedCount(), 2);
  // Only the first placement found word 4 in the pool, and 9 took its slot; the second placement
  // left the pool as it was.
  EXPECT_EQ(grid.Unplaced(), (std::vector<int>{1, 2, 3, 9, 5, 6, 7, 8}));
}

TEST_F(LayoutTest, SpaceIsALetterCellAndEmptyIsNot) {
  grid.PlaceWord("ICE CREAM", 1, 1, 1, Across);
  EXPECT_TRUE(grid.IsLetterCell(4, 1));
  EXPECT_EQ(grid.Letter(4, 1), u' ');
  EXPECT_FALSE(grid.IsLetterCell(4, 2));
}

TEST(LayoutMirrorTest, SwapsColumnsAroundTheMiddle) {
  Layout grid;
  grid.MakeEmpty(7, 3, 2);
  grid.PlaceWord("CAT", 1, 2, 2, Across);
  grid.PlaceWord("ETA", 2, 4, 1, Down);
  grid.MirrorLeftToRight();
  // On a 7-wide grid column X maps to 8 - X: C at 2 goes to 6, the crossing T at 4 stays, and the
  // blocked ends at 1 and 5 go to 7 and 3.
  EXPECT_EQ(grid.Letter(6, 2), u'C');
  EXPECT_EQ(grid.Letter(4, 2), u'T');
  EXPECT_EQ(grid.Occupancy(7, 2), BlockedCell);
  EXPECT_EQ(grid.Occupancy(3, 2), BlockedCell);
  EXPECT_EQ(grid.Letter(4, 1), u'E');
  // CAT's recorded X becomes 6, the column its first letter now stands in, not its leftmost column
  // 4.
  EXPECT_EQ(grid.Placed()[0].X, 6);
  EXPECT_EQ(grid.Placed()[1].X, 4);
}

}  // namespace
}  // namespace vantrel
