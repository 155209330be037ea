/*
 * Tests the generation driver with packing on and off, and the LayoutPacker on its own. RunSearch
 * runs the driver on a copy of a puzzle with a seeded generator, and AttemptBudget, as its
 * observer, copies the grid on each call and stops the run after a set count. The parameterised
 * tests compare a packing run with a plain run from the same seed: the packing result must obey
 * the layout rules and use at least as many words, and its even-numbered layouts must equal the
 * plain run's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EverydayWords.h"
#include "FixedGenerationSettings.h"
#include "LayoutRules.h"
#include "SampleWordLists.h"
#include "TestPuzzles.h"
#include "engine/GenerationDriver.h"
#include "engine/LayoutPacker.h"

namespace vantrel {
namespace {

const QString kEverydayWords = QStringLiteral(VANTREL_TEST_DATA_DIR "/engine/everyday-words.vwl");

// Ends the run after a number of attempts, as a click on "cancel" would, and keeps every
// attempt's layout.
class AttemptBudget : public GenerationObserver {
 public:
  AttemptBudget(const Crossword& puzzle, GenerationFlags& flags, int attempts)
      : puzzle_(puzzle), flags_(flags), attempts_(attempts) {}

  void ProcessEvents() override {
    // puzzle_ is the puzzle the driver works on, so each copy is its grid as it stands at that
    // call.
    layouts.push_back(puzzle_.Grid);
    // The stop flag goes up on the call that brings the count to the limit, so that many layouts
    // are kept unless the run ends sooner.
    if (static_cast<int>(layouts.size()) == attempts_) flags_.StopGenerating = true;
  }

  std::vector<Layout> layouts;

 private:
  const Crossword& puzzle_;
  GenerationFlags& flags_;
  int attempts_;
};

// Runs the driver on a copy of the puzzle for a number of attempts from a seed.
struct Search {
  Crossword Puzzle;
  std::vector<Layout> Layouts;
  GenerationOutcome Outcome;
};

Search RunSearch(const Crossword& puzzle, int primaryWord, bool pack, int attempts,
                 std::uint64_t seed) {
  Search search{puzzle, {}, {}};
  const LetterPairs pairs;
  FixedGenerationSettings settings(3600, pack);
  GenerationFlags flags;
  // The budget watches search.Puzzle, the copy the driver changes, not the caller's puzzle.
  AttemptBudget budget(search.Puzzle, flags, attempts);
  RandomGenerator random(seed);
  GenerationContext context{pairs, PuzzleLanguage{}, settings, budget, flags, random};
  search.Outcome = GenerateCrossword(search.Puzzle, primaryWord, context);
  search.Layouts = std::move(budget.layouts);
  return search;
}

struct ListCase {
  const char* Name;
  std::function<Crossword()> Make;
  int PrimaryWord;
};

// A nonzero PrimaryWord is checked to be the first word placed.
const ListCase kLists[] = {
    {"Everyday100On36", [] { return WordListPuzzle(kEverydayWords, 100, 36); }, 0},
    {"Everyday400On25", [] { return WordListPuzzle(kEverydayWords, 400, 25); }, 0},
    {"Everyday60On15WithPrimary", [] { return WordListPuzzle(kEverydayWords, 60, 15); }, 7},
    {"Sample150On20", [] { return MakePuzzle(MakeSampleWords(150, 3, 9, 11), 20, 20); }, 0},
    {"SampleLongOn12", [] { return MakePuzzle(MakeSampleWords(40, 5, 12, 12), 12, 12); }, 0},
};

constexpr int kRandomAttempts = 12;

class PackingSearchTest : public testing::TestWithParam<std::tuple<ListCase, std::uint64_t>> {};

TEST_P(PackingSearchTest, ObeysTheLayoutRulesAndPlacesAtLeastAsManyWords) {
  const auto& [list, seed] = GetParam();
  const Crossword puzzle = list.Make();
  ASSERT_GT(puzzle.Words.WordCount(), 30);
  const Search specified = RunSearch(puzzle, list.PrimaryWord, false, kRandomAttempts, seed);
  // The packing run gets twice the attempts so that it makes as many random attempts as the plain
  // run.
  const Search packing = RunSearch(puzzle, list.PrimaryWord, true, 2 * kRandomAttempts, seed);
  ASSERT_EQ(packing.Outcome, GenerationOutcome::Finished);

  EXPECT_EQ(LayoutRuleFaults(packing.Puzzle), QStringList());
  EXPECT_GE(packing.Puzzle.Grid.WordsUsed(), specified.Puzzle.Grid.WordsUsed());
  for (std::size_t i = 0; i < packing.Layouts.size(); ++i) {
    Crossword attempt = puzzle;
    // The layouts index the work words the run built, so the copy takes those in place of its own.
    attempt.WorkWords = packing.Puzzle.WorkWords;
    attempt.Grid = packing.Layouts[i];
    EXPECT_EQ(LayoutRuleFaults(attempt), QStringList()) << "attempt " << i + 1;
  }
  if (list.PrimaryWord != 0) {
    EXPECT_EQ(packing.Puzzle.Grid.Placed().front().WordIndex, list.PrimaryWord);
  }
}

TEST_P(PackingSearchTest, RandomAttemptsDrawAsTheyWouldWithoutPacking) {
  const auto& [list, seed] = GetParam();
  const Crossword puzzle = list.Make();
  const Search specified = RunSearch(puzzle, list.PrimaryWord, false, kRandomAttempts, seed);
  const Search packing = RunSearch(puzzle, list.PrimaryWord, true, 2 * kRandomAttempts, seed);
  // Either search stops early at a layout using every word.
  const std::size_t compared = std::min(specified.Layouts.size(), (packing.Layouts.size() + 1) / 2);
  ASSERT_GT(compared, 0u);
  for (std::size_t i = 0; i < compared; ++i) {
    EXPECT_TRUE(packing.Layouts[2 * i] == specified.Layouts[i]) << "random attempt " << i + 1;
  }
}

// Five lists by three seeds give fifteen cases, each named by list then seed, such as
// Everyday100On36Seed1.
INSTANTIATE_TEST_SUITE_P(Lists, PackingSearchTest,
                         testing::Combine(testing::ValuesIn(kLists), testing::Values(1u, 2u, 3u)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST(PackingSearch, HasNoAttemptCap) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT", "XYZ"}, 5, 5);
  // XYZ shares no letter with CAT or ACT, so no layout uses every word and only the budget ends
  // the run, past kMaxGenerationAttempts.
  const Search search = RunSearch(puzzle, 2, true, kMaxGenerationAttempts + 10, 4);
  EXPECT_EQ(search.Layouts.size(), static_cast<std::size_t>(kMaxGenerationAttempts + 10));
  EXPECT_EQ(search.Puzzle.Grid.WordsUsed(), 2);
}

TEST(PackingSearch, StopsAtALayoutUsingEveryWord) {
  const Search search = RunSearch(MakePuzzle({"CAT", "ACT"}, 9, 9), 0, true, 100, 4);
  // CAT and ACT fit together on the first attempt, which ends the run although 100 attempts were
  // allowed.
  EXPECT_EQ(search.Layouts.size(), 1u);
  EXPECT_EQ(search.Puzzle.Grid.WordsUsed(), 2);
}

TEST(PackingSearch, ReportsAPrimaryWordThatCrossesNothing) {
  // CAT shares no letter with DOG or GOD.
  const Search search = RunSearch(MakePuzzle({"CAT", "DOG", "GOD"}, 9, 9), 1, true, 6, 4);
  EXPECT_EQ(search.Outcome, GenerationOutcome::NoWordPlaced);
}

struct StrategyCase {
  PackingStrategy Strategy;
  const char* Name;
};

class LayoutPackerTest : public testing::TestWithParam<StrategyCase> {};

// Letter pairs take one cell; answers with spaces keep theirs.
TEST_P(LayoutPackerTest, KeepsTheRulesWithLetterPairsAndSpaces) {
  LetterPairs pairs;
  pairs.ParseCombineSetting("IJ LL");
  Crossword puzzle =
      MakePuzzle({"IJSBEER", "BALLET", "ICE CREAM", "TIJD", "LLAMA", "AMMAN", "RIJST", "STELLA",
                  "BRIJ", "MEER", "BEET", "ALL IN", "TREIN", "DIJK", "KAAS"},
                 15, 12, pairs);
  LayoutPacker packer;
  RandomGenerator random(9);
  // The packer and generator are reused, so each primary word's layout continues one draw
  // sequence.
  for (int primaryWord = 0; primaryWord <= 3; ++primaryWord) {
    ASSERT_TRUE(packer.Pack(puzzle, primaryWord, GetParam().Strategy, pairs, {1250, true}, random));
    EXPECT_EQ(LayoutRuleFaults(puzzle), QStringList()) << primaryWord;
    EXPECT_GE(puzzle.Grid.WordsUsed(), 2) << primaryWord;
    // The code page and right-to-left setting passed to Pack end up on the puzzle.
    EXPECT_EQ(puzzle.PuzzleCodePage, 1250);
    EXPECT_TRUE(puzzle.PuzzleRightToLeft);
    if (primaryWord != 0) {
      EXPECT_EQ(puzzle.Grid.Placed().front().WordIndex, primaryWord);
    }
  }
}

TEST_P(LayoutPackerTest, GivesUpWhenNothingCrossesTheFirstWord) {
  Crossword puzzle = MakePuzzle({"CAT", "DOG", "GOD"}, 9, 9);
  LayoutPacker packer;
  RandomGenerator random(9);
  // Not even the primary word is placed when nothing crosses it.
  EXPECT_FALSE(packer.Pack(puzzle, 1, GetParam().Strategy, {}, {}, random));
  EXPECT_EQ(puzzle.Grid.WordsUsed(), 0);
  EXPECT_EQ(puzzle.Grid.UnplacedCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, LayoutPackerTest,
    testing::Values(StrategyCase{PackingStrategy::ShortestFirst, "ShortestFirst"},
                    StrategyCase{PackingStrategy::RoughlyShortestFirst, "RoughlyShortestFirst"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vantrel
