#include <gtest/gtest.h>

#include "publish/formats/Answers.h"

namespace vantrel {
namespace {

TEST(NormalizeAnswers, UndoesWhatMailProgramsAndTypingDoToAnswers) {
  struct Case {
    QString Pasted;
    QString Expected;
  };
  const Case cases[] = {
      {"CATAR", "CATAR"},
      {"catar", "CATAR"},
      {"CATA=\r\nR", "CATAR"},     // soft line break
      {"CATA=\nR", "CATAR"},       // soft line break, line feed only
      {"CA\r\nTA\nR\r", "CATAR"},  // plain line breaks
      {"  CATAR  ", "CATAR"},
      {"C A T", "C+A+T"},  // spaces stand for the spaces of answers
      {"ICE CREAM", "ICE+CREAM"},
      {"ICE+CREAM", "ICE+CREAM"},
      {"  \r\n  \n ", ""},
      {"CAT=AR", "CAT=AR"},  // only an "=" at a line end is a soft break
      {"CATAR=\r\n", "CATAR"},
      {"\tCATAR", "\tCATAR"},  // only spaces are trimmed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeAnswers(c.Pasted), c.Expected) << c.Pasted.toStdString();
  }
}

}  // namespace
}  // namespace vantrel
