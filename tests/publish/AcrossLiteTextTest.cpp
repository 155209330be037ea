#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"
#include "TestPuzzles.h"
#include "publish/formats/AcrossLiteText.h"

namespace vantrel {
namespace {

// Splits on LF and drops any trailing CR, so the index checks ignore CRLF line ends.
QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& line : lines) line.chop(line.endsWith('\r') ? 1 : 0);
  return lines;
}

TEST(AcrossLiteText, MatchesHandCheckedPuzzles) {
  struct Case {
    const char* Fixture;
    std::function<Crossword()> Puzzle;
  };
  const Case cases[] = {
      {"small.txt", testing::SmallPuzzle},
      {"icecream.txt", testing::IceCreamPuzzle},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildAcrossLiteText(c.Puzzle(), 1252), testing::PublishFixture(c.Fixture))
        << c.Fixture;
  }
}

TEST(AcrossLiteText, WritesTheCopyrightWithoutItsSign) {
  struct Case {
    QString Copyright;
    QByteArray Line;
  };
  // A leading sign is removed together with the spaces around it, and the text is trimmed. A sign
  // that is not first stays and is written as 1252's byte 0xA9. Empty text still gives a tab line.
  const Case cases[] = {
      {"\u00a9 2024", "\t2024"},
      {"\u00a9  Ann Author 2024  ", "\tAnn Author 2024"},
      {"Copyright 2024", "\tCopyright 2024"},
      {" \u00a9 2024", "\t \xa9 2024"},
      {"", "\t"},
  };
  for (const Case& c : cases) {
    Crossword puzzle = testing::SmallPuzzle();
    puzzle.CopyrightText = c.Copyright;
    const QList<QByteArray> lines = Lines(BuildAcrossLiteText(puzzle, 1252));
    ASSERT_GT(lines.size(), 7);
    EXPECT_EQ(lines[5], "<COPYRIGHT>");
    EXPECT_EQ(lines[6], c.Line) << c.Copyright.toStdString();
  }
}

TEST(AcrossLiteText, KeepsTagAndTabLinesForEmptyTexts) {
  Crossword puzzle = testing::SmallPuzzle();
  puzzle.CrosswordTitle.clear();
  puzzle.AuthorName.clear();
  EXPECT_TRUE(BuildAcrossLiteText(puzzle, 1252)
                  .startsWith("<ACROSS PUZZLE>\r\n<TITLE>\r\n\t\r\n<AUTHOR>\r\n\t\r\n"));
}

TEST(AcrossLiteText, AsksAboutSizeOnlyWhenA39GridCouldHoldEveryWord) {
  struct Case {
    int Width;
    int FirstLength;
    bool Ask;
  };
  const Case cases[] = {
      {39, 20, false},  // fits
      {40, 20, true},   // one column too wide, longest word 21
      {60, 39, true},   // longest word exactly 39
      {60, 40, false},  // a 40-letter word cannot fit a smaller grid
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayBeTooLargeForAcrossLite(testing::WidePuzzle(c.Width, c.FirstLength)), c.Ask)
        << c.Width << " wide, first word " << c.FirstLength;
  }
}

}  // namespace
}  // namespace vantrel
