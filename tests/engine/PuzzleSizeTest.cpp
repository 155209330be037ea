#include <gtest/gtest.h>

#include "SampleWordLists.h"
#include "engine/PuzzleSize.h"

namespace vantrel {
namespace {

// A list of count words, the first of them longest letters long, the rest three letters.
WordList ListOf(int count, int longest) {
  WordList words;
  LetterPairs pairs;
  words.AddWordEntry(QString(longest, u'Q'), "clue", pairs);
  for (const QString& word : MakeSampleWords(count - 1, 3, 3, 9)) {
    words.AddWordEntry(word, "clue", pairs);
  }
  return words;
}

struct SizeCase {
  int Count;
  int Longest;
  int Minimum;
  int Suggested;
};

class PuzzleSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(PuzzleSizeTest, SuggestsFromCountAndLongestWord) {
  const WordList words = ListOf(GetParam().Count, GetParam().Longest);
  ASSERT_EQ(words.WordCount(), GetParam().Count);
  EXPECT_EQ(MinimumSize(words), GetParam().Minimum);
  EXPECT_EQ(SuggestedPuzzleSize(words), GetParam().Suggested);
}

// 3 * sqrt(n) + minimum, rounded, down to a multiple of 5, at most 80, at least the minimum:
// 2 words and longest 3 give 9.24 -> 9 -> 5; 1000 words give 106.87 -> 107 -> 105 -> 80;
// 1 word of 6 gives 9 -> 5 -> 6.
INSTANTIATE_TEST_SUITE_P(Lists, PuzzleSizeTest,
                         testing::Values(SizeCase{4, 6, 6, 10}, SizeCase{100, 12, 12, 40},
                                         SizeCase{400, 12, 12, 70}, SizeCase{1000, 12, 12, 80},
                                         SizeCase{2, 3, 5, 5}, SizeCase{25, 10, 10, 25},
                                         SizeCase{1, 6, 6, 6}, SizeCase{9, 20, 20, 25},
                                         SizeCase{4, 90, 90, 90}));

TEST(MinimumSizeTest, CountsALetterPairAsTwoLetters) {
  WordList words;
  LetterPairs pairs;
  pairs.ParseCombineSetting("IJ");
  words.AddWordEntry("IJSIJSIJ", "clue", pairs);
  EXPECT_EQ(MinimumSize(words), 8);
}

}  // namespace
}  // namespace vantrel
