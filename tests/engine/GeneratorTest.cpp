/*
 * Checks a single GenerateAttempt. The Attempt helper seeds a RandomGenerator and uses the default
 * language. The tests cover a primary word that crosses nothing, recording letter pairs, crossing
 * only on equal letters, centring the first pair, keeping a random start inside the grid, and
 * never placing an isolated word. ExpectSoundLayout recomputes from the finished grid the rules
 * every layout must keep, and BuildsSoundLayouts applies it over many seeds and option mixes.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "SampleWordLists.h"
#include "TestPuzzles.h"
#include "engine/Generator.h"

namespace vantrel {
namespace {

constexpr int kSeeds = 200;

class GenerateAttemptTest : public testing::Test {
 protected:
  bool Attempt(Crossword& puzzle, int primary, std::uint64_t seed,
               const AttemptOptions& options = {}) {
    RandomGenerator random(seed);
    return GenerateAttempt(puzzle, primary, pairs, options, PuzzleLanguage{}, random);
  }

  LetterPairs pairs;
};

// The crossing pair (position in the primary word, position in the partner) of the first two
// placed words.
std::pair<int, int> FirstCrossing(const Layout& grid) {
  const PlacedWord& primary = grid.Placed()[0];
  const PlacedWord& partner = grid.Placed()[1];
  if (primary.Direction == Across) {
    // Coordinates are 1-based. For an across primary, the down partner crosses at column
    // partner.X, which is position partner.X - primary.X + 1 in the primary, and at row primary.Y,
    // which is position primary.Y - partner.Y + 1 in the partner. For example, a primary at X 3
    // and a partner at (5, 2) crossing row 4 give (3, 3).
    return {partner.X - primary.X + 1, primary.Y - partner.Y + 1};
  }
  return {partner.Y - primary.Y + 1, primary.X - partner.X + 1};
}

TEST_F(GenerateAttemptTest, FailsWithAnEmptyLayoutWhenThePrimaryWordCrossesNothing) {
  Crossword puzzle = MakePuzzle({"CAT", "DOG", "GOD"}, 9, 9);
  RandomGenerator random(7);
  int animations = 0;
  const PuzzleLanguage greekRightToLeft{161, true};
  EXPECT_FALSE(GenerateAttempt(puzzle, 1, pairs, AttemptOptions{}, greekRightToLeft, random,
                               [&] { ++animations; }));

  Layout empty;
  empty.MakeEmpty(9, 9, 3);
  // The layout equals a fresh 9 x 9 layout for three words, so nothing was placed.
  EXPECT_EQ(puzzle.Grid, empty);
  EXPECT_EQ(animations, 0);
  // The language's code page and direction are stored even though the attempt fails.
  EXPECT_EQ(puzzle.PuzzleCodePage, 161);
  EXPECT_TRUE(puzzle.PuzzleRightToLeft);
  // The next draw equals the first draw of a fresh seed-7 generator, which shows the attempt
  // failed before drawing any number.
  EXPECT_EQ(random.NextUniform(), RandomGenerator(7).NextUniform()) << "no number was drawn";
}

TEST_F(GenerateAttemptTest, RecordsTheLetterPairsOfTheLayout) {
  pairs.ParseCombineSetting(QStringLiteral("IJ"));
  Crossword puzzle = MakePuzzle({"IJS", "SEA"}, 9, 9, pairs);
  ASSERT_TRUE(Attempt(puzzle, 1, 1));
  EXPECT_EQ(puzzle.Pairs.CombineSetting(), QStringLiteral("IJ"));
  EXPECT_EQ(puzzle.Pairs.PairChars(), pairs.PairChars());
  // With the IJ pair, IJS becomes a 2-character work word.
  EXPECT_EQ(puzzle.WorkWord(1).Word.size(), 2);

  // Laid out again without pairs, the puzzle no longer claims any.
  pairs.ParseCombineSetting(QString());
  // After the pairs are cleared, the attempt rebuilds the work words from the current pairs, so
  // IJS is three letters again and the puzzle records no pairs.
  ASSERT_TRUE(Attempt(puzzle, 2, 1));
  EXPECT_EQ(puzzle.Pairs.PairCount(), 0);
  EXPECT_EQ(puzzle.WorkWord(1).Word, QStringLiteral("IJS"));
}

TEST_F(GenerateAttemptTest, CrossesEqualLettersOnly) {
  std::set<std::pair<int, int>> crossings;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Crossword puzzle = MakePuzzle({"CAT", "ACT"}, 9, 9);
    ASSERT_TRUE(Attempt(puzzle, 1, seed));
    ASSERT_EQ(puzzle.Grid.PlacedCount(), 2);
    crossings.insert(FirstCrossing(puzzle.Grid));
  }
  // C is at position 1 in CAT and 2 in ACT, A at 2 and 1, and T at 3 and 3. Over 200 seeds all
  // three crossings appear, and no others.
  EXPECT_EQ(crossings, (std::set<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 3}}));
}

TEST_F(GenerateAttemptTest, CentresTheFirstPair) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Crossword puzzle = MakePuzzle({"HOUSE", "SUN"}, 15, 15);
    ASSERT_TRUE(Attempt(puzzle, 1, seed));
    const PlacedWord& house = puzzle.Grid.Placed()[0];
    const PlacedWord& sun = puzzle.Grid.Placed()[1];
    const PlacedWord& across = house.Direction == Across ? house : sun;
    const PlacedWord& down = house.Direction == Across ? sun : house;
    EXPECT_EQ(puzzle.Grid.Placed()[0].WordIndex, 1);
    // In a 15-wide grid the middle is column 8. HOUSE across starts at 6 (spanning 6 to 10), while
    // SUN across starts at 7 (spanning 7 to 9), so each word is centred on the middle cell. The
    // same holds for the row of the down word.
    EXPECT_EQ(across.X, house.Direction == Across ? 6 : 7);
    EXPECT_EQ(down.Y, house.Direction == Down ? 6 : 7);
  }
}

TEST_F(GenerateAttemptTest, RandomPrimaryKeepsTheFirstPairInsideTheGrid) {
  std::set<std::pair<int, int>> corners;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    // An 8 x 7 grid leaves little room, so a random start has to respect the grid's bounds.
    Crossword puzzle = MakePuzzle({"HOUSE", "SUN"}, 8, 7);
    ASSERT_TRUE(Attempt(puzzle, 1, seed, AttemptOptions{false, true}));
    const Layout& grid = puzzle.Grid;
    const PlacedWord& across = grid.Placed()[grid.Placed()[0].Direction == Across ? 0 : 1];
    const PlacedWord& down = grid.Placed()[grid.Placed()[0].Direction == Across ? 1 : 0];
    const int acrossLength = puzzle.WorkWord(across.WordIndex).Word.size();
    const int downLength = puzzle.WorkWord(down.WordIndex).Word.size();
    ASSERT_GE(across.X, 1);
    ASSERT_LE(across.X + acrossLength - 1, 8);
    ASSERT_GE(down.Y, 1);
    ASSERT_LE(down.Y + downLength - 1, 7);
    corners.insert({across.X, down.Y});
  }
  // More than ten distinct starting corners show that the start really varies with the seed.
  EXPECT_GT(corners.size(), 10u);
}

TEST_F(GenerateAttemptTest, NeverPlacesAWordThatCrossesNothing) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT", "XYZ"}, 9, 9);
  RandomGenerator random(3);
  int animations = 0;
  ASSERT_TRUE(GenerateAttempt(puzzle, 1, pairs, AttemptOptions{}, PuzzleLanguage{}, random,
                              [&] { ++animations; }));
  EXPECT_EQ(puzzle.Grid.WordsUsed(), 2);
  EXPECT_EQ(puzzle.Grid.Unplaced(), std::vector<int>{3});
  EXPECT_FALSE(puzzle.Grid.WordUsed(3));
  // The callback runs once for the one word examined, then once for the final step.
  EXPECT_EQ(animations, 2) << "one word examined, then the final step";
}

// What every layout the generator builds must satisfy, checked from the finished grid.
void ExpectSoundLayout(const Crossword& puzzle) {
  const Layout& grid = puzzle.Grid;
  const int width = grid.GridWidth();
  const int height = grid.GridHeight();
  // One cell of margin on each side lets neighbour checks at x + 1 and y + 1 index safely. Each
  // entry counts how many placed words cover that cell.
  std::vector<int> owners((width + 2) * (height + 2), 0);
  std::set<int> placedWords;
  for (int n = 0; n < grid.PlacedCount(); ++n) {
    const PlacedWord& word = grid.Placed()[n];
    const QString& text = puzzle.WorkWord(word.WordIndex).Word;
    const int dx = word.Direction == Across ? 1 : 0;
    const int dy = 1 - dx;
    bool crossesEarlierWord = false;
    for (int k = 0; k < text.size(); ++k) {
      const int x = word.X + k * dx;
      const int y = word.Y + k * dy;
      ASSERT_TRUE(x >= 1 && x <= width && y >= 1 && y <= height);
      ASSERT_EQ(grid.Letter(x, y), text[k].unicode());
      ASSERT_TRUE(grid.Occupancy(x, y) & word.Direction);
      // A word crosses an earlier one when any of its cells is already counted.
      crossesEarlierWord |= owners[y * (width + 2) + x] != 0;
      ++owners[y * (width + 2) + x];
    }
    if (n >= 1) {
      ASSERT_TRUE(crossesEarlierWord) << "word " << n + 1 << " crosses nothing";
    }
    // The cells just before and after a word, where inside the grid, must be blocked so that no
    // word runs on into another.
    const int beforeX = word.X - dx;
    const int beforeY = word.Y - dy;
    const int afterX = word.X + text.size() * dx;
    const int afterY = word.Y + text.size() * dy;
    for (const auto& [x, y] : {std::pair{beforeX, beforeY}, std::pair{afterX, afterY}}) {
      if (x >= 1 && x <= width && y >= 1 && y <= height) {
        ASSERT_EQ(grid.Occupancy(x, y), BlockedCell);
      }
    }
    placedWords.insert(word.WordIndex);
  }
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) {
      const int owner = owners[y * (width + 2) + x];
      // No cell lies under more than two words, and CrossingCell marks exactly the cells under
      // two.
      ASSERT_LE(owner, 2);
      ASSERT_EQ(grid.IsLetterCell(x, y), owner > 0);
      ASSERT_EQ(grid.Occupancy(x, y) == CrossingCell, owner == 2);
      // Words of one direction never lie side by side except where a crossing word joins them.
      ASSERT_FALSE(grid.Occupancy(x, y) == AcrossCell && grid.Occupancy(x, y + 1) == AcrossCell);
      ASSERT_FALSE(grid.Occupancy(x, y) == DownCell && grid.Occupancy(x + 1, y) == DownCell);
    }
  }
  for (const int unplaced : grid.Unplaced()) {
    ASSERT_FALSE(grid.WordUsed(unplaced));
    ASSERT_FALSE(placedWords.contains(unplaced));
  }
  // Every word in the list is either placed or listed as unplaced, with none missing.
  ASSERT_EQ(grid.PlacedCount() + grid.UnplacedCount(), puzzle.Words.WordCount());
}

TEST_F(GenerateAttemptTest, BuildsSoundLayouts) {
  const QStringList words = MakeSampleWords(60, 3, 9, 11);
  int totalPlaced = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Crossword puzzle = MakePuzzle(words, 17, 14);
    // Favor Loose is on for even seeds and random primary for every third seed, so all four option
    // mixes are run.
    const AttemptOptions options{seed % 2 == 0, seed % 3 == 0};
    ASSERT_TRUE(Attempt(puzzle, 1 + seed % words.size(), seed, options));
    ExpectSoundLayout(puzzle);
    // An ASSERT inside ExpectSoundLayout only returns from that helper. This check stops the loop
    // and reports the failing seed.
    if (HasFatalFailure()) FAIL() << "seed " << seed;
    totalPlaced += puzzle.Grid.WordsUsed();
  }
  // More than ten words per layout on average guards against passing on layouts that hardly grow.
  EXPECT_GT(totalPlaced, kSeeds * 10);
}

}  // namespace
}  // namespace vantrel
