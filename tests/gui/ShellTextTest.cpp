/*
 * Table tests for two QString helpers: StripQuotes drops at most one double quote from each end of
 * a path, and CutAtNul keeps the text before the first NUL character.
 */
#include <gtest/gtest.h>

#include "platform/ShellText.h"

namespace vantrel {
namespace {

struct TextCase {
  QString Input;
  QString Expected;
};

TEST(StripQuotesTest, RemovesOneQuoteAtEachEnd) {
  // A lone quote counts as both ends and yields an empty string, a triple-quoted value loses one
  // quote per side, and quotes inside the text stay.
  const std::vector<TextCase> cases = {
      {QStringLiteral("\"C:\\Puzzles\\My puzzle.vcw\""),
       QStringLiteral("C:\\Puzzles\\My puzzle.vcw")},
      {QStringLiteral("\"/home/ann/words.vwl"), QStringLiteral("/home/ann/words.vwl")},
      {QStringLiteral("/home/ann/words.vwl\""), QStringLiteral("/home/ann/words.vwl")},
      {QStringLiteral("/home/ann/words.vwl"), QStringLiteral("/home/ann/words.vwl")},
      {QStringLiteral("\""), QString()},
      {QStringLiteral("\"\""), QString()},
      {QStringLiteral("\"\"\"a\"\"\""), QStringLiteral("\"\"a\"\"")},
      {QStringLiteral("a \"quoted\" word"), QStringLiteral("a \"quoted\" word")},
      {QString(), QString()},
  };
  for (const TextCase& c : cases) {
    // The input is streamed into the failure message so a failing row can be told apart.
    EXPECT_EQ(StripQuotes(c.Input), c.Expected) << c.Input.toStdString();
  }
}

TEST(CutAtNulTest, KeepsTheTextBeforeTheFirstNul) {
  const std::vector<TextCase> cases = {
      {QStringLiteral("Arial"), QStringLiteral("Arial")},
      {QString::fromUtf16(u"Arial\0\0\0\0", 9), QStringLiteral("Arial")},
      {QString::fromUtf16(u"Times\0New\0", 10), QStringLiteral("Times")},
      {QString::fromUtf16(u"\0Arial", 6), QString()},
      {QString(), QString()},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(CutAtNul(c.Input), c.Expected) << c.Input.toStdString();
  }
}

}  // namespace
}  // namespace vantrel
