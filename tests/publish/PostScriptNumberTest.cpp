/*
 * Table-driven checks of RoundHalfEven and PostScriptDecimal, each given a value as a numerator
 * and a denominator, with the fraction printed when a case fails.
 */
#include <gtest/gtest.h>

#include "publish/formats/PostScriptNumber.h"

namespace vantrel {
namespace {

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    qint64 Numerator;
    qint64 Denominator;
    qint64 Expected;
  } cases[] = {
      {31, 20, 2}, {93, 20, 5}, {30, 20, 2}, {50, 20, 2}, {26, 4, 6},  {30, 4, 8},
      {31, 4, 8},  {93, 4, 23}, {7, 1, 7},   {-3, 2, -2}, {-5, 2, -2}, {-7, 4, -2},
      {85, 10, 8}, {75, 10, 8}, {65, 10, 6}, {0, 10, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.Numerator, c.Denominator), c.Expected)
        << c.Numerator << "/" << c.Denominator;
  }
}

// The cases allow at most four decimals with trailing zeros dropped: 1/3 gives .3333, 1/15000
// (about .0000667) gives .0001, 1/30000 rounds to 0, and 30/10 gives 3.
TEST(PostScriptDecimal, WritesShortFractionsWithoutLeadingZero) {
  const struct {
    qint64 Numerator;
    qint64 Denominator;
    const char* Expected;
  } cases[] = {
      {8, 10, ".8"},   {108, 10, "10.8"},   {0, 1, "0"},        {1, 2, ".5"},
      {-1, 2, "-.5"},  {186, 20, "9.3"},    {403, 20, "20.15"}, {1, 3, ".3333"},
      {2, 3, ".6667"}, {-21, 2, "-10.5"},   {30, 10, "3"},      {9170, 20, "458.5"},
      {-40, 20, "-2"}, {1, 15000, ".0001"}, {1, 30000, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PostScriptDecimal(c.Numerator, c.Denominator), QString::fromLatin1(c.Expected))
        << c.Numerator << "/" << c.Denominator;
  }
}

}  // namespace
}  // namespace vantrel
