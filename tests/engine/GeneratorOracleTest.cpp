#include <gtest/gtest.h>

#include <functional>

#include "LiteralGenerator.h"
#include "SampleWordLists.h"
#include "TestPuzzles.h"

namespace vantrel {
namespace {

constexpr int kSeeds = 250;

struct WordListCase {
  const char* Name;
  std::function<Crossword()> Make;
  QString CombineSetting;
  int Seeds = kSeeds;  // fewer where the literal scan is slow
};

Crossword SampleCase(int count, int minLength, int maxLength, int width, int height,
                     std::uint32_t seed) {
  return MakePuzzle(MakeSampleWords(count, minLength, maxLength, seed), width, height);
}

// Pairs that take one cell, answers with spaces and repeated letters.
Crossword PairsCase() {
  LetterPairs pairs;
  pairs.ParseCombineSetting("IJ LL");
  return MakePuzzle({"IJSBEER", "BALLET", "ICE CREAM", "TIJD", "LLAMA", "AMMAN", "RIJST", "STELLA",
                     "BRIJ", "MEER", "BEET", "ALL IN", "TREIN", "DIJK", "KAAS"},
                    15, 12, pairs);
}

// Words as long as the grid and a word the list holds twice (a hand-edited crossword file can
// bring that in): the edges of the position tests.
Crossword OdditiesCase() {
  Crossword puzzle = MakePuzzle({"BANANA", "CABANA", "ANNA", "NAB", "BAN", "BANDANA", "CAB",
                                 "ABACA", "NABOB", "BOA", "COBRA", "ACORN"},
                                7, 7);
  puzzle.Words.AppendEntry(WordEntry{"BANANA", "again"});
  puzzle.Words.AppendEntry(WordEntry{"NAB", "again"});
  puzzle.Words.AppendEntry(WordEntry{"BANDANA", "again"});
  return puzzle;
}

const WordListCase kWordLists[] = {
    {"Small", [] { return SampleCase(12, 3, 8, 13, 11, 1); }, ""},
    {"Medium", [] { return SampleCase(45, 3, 10, 20, 20, 2); }, ""},
    {"Tight", [] { return SampleCase(30, 4, 12, 12, 12, 3); }, ""},
    {"Wide", [] { return SampleCase(35, 3, 9, 30, 10, 4); }, ""},
    {"LongRows", [] { return SampleCase(40, 3, 9, 70, 9, 5); }, ""},
    {"LongColumns", [] { return SampleCase(40, 3, 9, 9, 70, 6); }, ""},
    {"Pairs", PairsCase, "IJ LL"},
    {"Oddities", OdditiesCase, ""},
    // The largest grid filled until words no longer fit: long lines, many hosts per letter,
    // positions crossing several words.
    {"DenseLargest", [] { return SampleCase(1400, 3, 9, 120, 120, 7); }, "", 3},
};

using OracleParam = std::tuple<int, bool, bool>;  // word list, Favor Loose, Random primary

class GeneratorOracleTest : public testing::TestWithParam<OracleParam> {};

// The fast generator must lay out exactly what the literal full scan lays out, drawing the same
// random numbers, for every seed.
TEST_P(GeneratorOracleTest, MatchesTheLiteralScan) {
  const auto [listIndex, favorLoose, randomPrimary] = GetParam();
  const WordListCase& list = kWordLists[listIndex];
  LetterPairs pairs;
  pairs.ParseCombineSetting(list.CombineSetting);
  const AttemptOptions options{favorLoose, randomPrimary};
  const PuzzleLanguage language{0, false};
  const Crossword blank = list.Make();
  const int wordCount = blank.Words.WordCount();
  int totalPlaced = 0;

  for (int seed = 1; seed <= list.Seeds; ++seed) {
    const int primary = 1 + seed % wordCount;
    Crossword fast = blank;
    Crossword literal = blank;
    RandomGenerator fastRandom(seed);
    RandomGenerator literalRandom(seed);
    int fastAnimations = 0;
    int literalAnimations = 0;
    const bool fastResult = GenerateAttempt(fast, primary, pairs, options, language, fastRandom,
                                            [&] { ++fastAnimations; });
    const bool literalResult = LiteralGenerateAttempt(literal, primary, pairs, options, language,
                                                      literalRandom, [&] { ++literalAnimations; });

    ASSERT_EQ(fastResult, literalResult) << "seed " << seed;
    ASSERT_TRUE(fast.Grid == literal.Grid) << "seed " << seed;
    ASSERT_EQ(fastAnimations, literalAnimations) << "seed " << seed;
    ASSERT_EQ(fastRandom.NextUniform(), literalRandom.NextUniform()) << "seed " << seed;
    totalPlaced += fast.Grid.WordsUsed();
  }
  // Guards against a vacuous comparison of layouts that hardly grow.
  EXPECT_GT(totalPlaced, list.Seeds * 4);
}

INSTANTIATE_TEST_SUITE_P(WordLists, GeneratorOracleTest,
                         testing::Combine(testing::Range(0,
                                                         static_cast<int>(std::size(kWordLists))),
                                          testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<OracleParam>& info) {
                           return std::string(kWordLists[std::get<0>(info.param)].Name) +
                                  (std::get<1>(info.param) ? "_FavorLoose" : "_FavorTight") +
                                  (std::get<2>(info.param) ? "_RandomPrimary" : "_Centred");
                         });

}  // namespace
}  // namespace vantrel
