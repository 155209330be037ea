/*
 * Tests checking and parsing of the letter-pair setting, and the swap of each listed pair for one
 * character and back.
 */
#include <gtest/gtest.h>

#include "engine/LetterPairs.h"

namespace vantrel {
namespace {

struct SettingCase {
  QString Text;
  bool Valid;
};

class CombineSettingTest : public testing::TestWithParam<SettingCase> {};

TEST_P(CombineSettingTest, Validates) {
  EXPECT_EQ(LetterPairs::ValidateCombineSetting(GetParam().Text), GetParam().Valid)
      << GetParam().Text.toStdString();
}

// Pairs are two letters in either case, separated by single spaces, with spaces allowed around the
// whole setting; a double space, three letters, a digit, a comma or a lone letter is refused.
INSTANTIATE_TEST_SUITE_P(Settings, CombineSettingTest,
                         testing::Values(SettingCase{"", true}, SettingCase{"ij", true},
                                         SettingCase{"IJ LL", true}, SettingCase{" IJ ", true},
                                         SettingCase{"IJ AE LL SS", true},
                                         SettingCase{"IJ  LL", false}, SettingCase{"IJL", false},
                                         SettingCase{"I1", false}, SettingCase{"IJ,LL", false},
                                         SettingCase{"I", false}));

TEST(CombinePairsTest, SubstitutesAndExpands) {
  LetterPairs pairs;
  pairs.ParseCombineSetting(" ij ll ");
  ASSERT_EQ(pairs.PairCount(), 2);
  EXPECT_EQ(pairs.PairChars()[0], QString(QChar(0x4A49)));
  const QString combined = pairs.CombinePairs("IJSLLIJ", false);
  EXPECT_EQ(combined, QString(QChar(0x4A49)) + "S" + QChar(0x4C4C) + QChar(0x4A49));
  // Expanding with true turns each pair character back into its two letters, restoring the input.
  EXPECT_EQ(pairs.CombinePairs(combined, true), "IJSLLIJ");
}

TEST(CombinePairsTest, EarlierPairWinsWhereTheyOverlap) {
  LetterPairs pairs;
  pairs.ParseCombineSetting("LL LA");
  // LL takes the first two letters, so no L is left to pair with A.
  EXPECT_EQ(pairs.CombinePairs("LLA", false), QString(QChar(0x4C4C)) + "A");
}

}  // namespace
}  // namespace vantrel
