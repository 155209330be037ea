/*
 * Tests BuildPrintablePage, which fills a page template with a puzzle's title, author, grid and
 * clues in a given Windows code page. Each case builds a page and compares it with a hand-checked
 * fixture, or checks a prefix or piece of it. The tests cover how the author line, typed markup
 * and letters outside the code page are written, how a user's template bytes pass through, and
 * that the pairs the puzzle was made with win over the setting. The last test parses the page from
 * the built-in template with HtmlStructure to check its nesting and its letter and number cells.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"
#include "HtmlStructure.h"
#include "TestPuzzles.h"
#include "publish/formats/PrintablePage.h"
#include "publish/formats/Template.h"
#include "shell/Settings.h"

namespace vantrel {
namespace {

using testing::HtmlStructure;

// Just the builder's parts, so the expected pages show what the builder wrote.
const QByteArray kPageTemplate(
    "<h1>(CrosswordName)</h1><p>(AuthorInfo)</p>\r\n<table>\r\n(InsertTable)</table>\r\n"
    "<h2>(AcrossWord)</h2><ol>(AcrossClues)</ol>\r\n<h2>(DownWord)</h2><ol>(DownClues)</ol>");

// A template that cannot be loaded gives an empty template instead of stopping the test.
QByteArray BuiltInPageTemplate() {
  return LoadTemplate(QStringLiteral("HtmlTemplate"), QString()).value_or(QByteArray());
}

// Turns on the letter counts shown with the clues, which some fixtures expect.
Settings WithLetterCounts() {
  Settings settings;
  settings.PrintLettersWithClues = true;
  return settings;
}

TEST(PrintablePage, MatchesHandCheckedPages) {
  struct Case {
    const char* Fixture;
    std::function<Crossword()> Puzzle;
    Settings Options;
    bool AnswerKey;
  };
  const Case cases[] = {
      {"small-page.html", testing::SmallPuzzle, Settings(), false},
      {"small-rtl-key.html", testing::RightToLeftPuzzle, Settings(), true},
      {"icecream-key.html", testing::IceCreamPuzzle, WithLetterCounts(), true},
      {"pairs-key.html", testing::LetterPairPuzzle, WithLetterCounts(), true},
  };
  for (const Case& c : cases) {
    // Every case uses code page 1252, so letters outside it appear in the fixtures as character
    // references.
    EXPECT_EQ(BuildPrintablePage(c.Puzzle(), c.Options, kPageTemplate, c.AnswerKey, 1252),
              testing::PublishFixture(c.Fixture))
        << c.Fixture;
  }
}

TEST(PrintablePage, ShowsThePairsThePuzzleWasMadeWithWhateverTheSetting) {
  Settings otherPairs = WithLetterCounts();
  // The setting is changed to other pairs, yet the page must still show "IJ" and equal the fixture
  // built with the default pairs, so the pairs come from the puzzle.
  otherPairs.Pairs.ParseCombineSetting(QStringLiteral("LL"));
  const QByteArray page =
      BuildPrintablePage(testing::LetterPairPuzzle(), otherPairs, kPageTemplate, true, 1252);
  EXPECT_TRUE(page.contains("<td class=\"letter\">IJ</td>")) << page.toStdString();
  EXPECT_EQ(page, testing::PublishFixture("pairs-key.html"));
}

TEST(PrintablePage, LeavesAuthorInfoEmptyWithoutAuthor) {
  Crossword puzzle = testing::SmallPuzzle();
  puzzle.AuthorName.clear();
  const QByteArray page = BuildPrintablePage(puzzle, Settings(), kPageTemplate, false, 1252);
  // Without an author the author paragraph is left in place but empty.
  EXPECT_TRUE(page.startsWith("<h1>Test puzzle</h1><p></p>\r\n")) << page.toStdString();
}

TEST(PrintablePage, InsertsTitlesAndCluesAsTyped) {
  Crossword puzzle = testing::SmallPuzzle();
  // The title holds markup: the expected page keeps the <i> tags as typed and writes é as the
  // single 1252 byte.
  puzzle.CrosswordTitle = QStringLiteral("Caf\u00e9 <i>quiz</i>");
  Settings settings;
  settings.AcrossTitle = QStringLiteral("Horizontales");
  settings.DownTitle = QStringLiteral("Verticales");
  const QByteArray page = BuildPrintablePage(puzzle, settings, kPageTemplate, false, 1252);
  EXPECT_TRUE(page.startsWith("<h1>Caf\xe9 <i>quiz</i></h1>")) << page.toStdString();
  EXPECT_TRUE(page.contains("<h2>Horizontales</h2>"));
  EXPECT_TRUE(page.contains("<h2>Verticales</h2>"));
}

TEST(PrintablePage, WritesLettersTheCodePageCannotHoldAsCharacterReferences) {
  Crossword puzzle = testing::SmallPuzzle();
  // In 1252 the Greek letters become decimal references and é a byte; in 1253 it is the other way
  // round. The emoji is one reference for the whole code point, 128512, in both.
  puzzle.CrosswordTitle = QStringLiteral("\u0396\u03ce\u03b1 caf\u00e9 \U0001F600");
  EXPECT_TRUE(BuildPrintablePage(puzzle, Settings(), kPageTemplate, false, 1252)
                  .startsWith("<h1>&#918;&#974;&#945; caf\xe9 &#128512;</h1>"));
  EXPECT_TRUE(BuildPrintablePage(puzzle, Settings(), kPageTemplate, false, 1253)
                  .startsWith("<h1>\xc6\xfe\xe1 caf&#233; &#128512;</h1>"));
}

// A user's template may be in any character set: its bytes reach the page unchanged, and only
// the values are in the puzzle's code page.
TEST(PrintablePage, KeepsTheBytesOfAUsersTemplate) {
  Crossword puzzle = testing::SmallPuzzle();
  puzzle.CrosswordTitle = QStringLiteral("Caf\u00e9");
  const QByteArray utf8Template =
      "<meta charset=\"utf-8\"><p>\xe2\x86\x92 caf\xc3\xa9</p><h1>(CrosswordName)</h1>";
  // The template's UTF-8 arrow and é are copied byte for byte, while the title's é is the 1252
  // byte; the page ends with an added CRLF.
  EXPECT_EQ(BuildPrintablePage(puzzle, Settings(), utf8Template, false, 1252),
            "<meta charset=\"utf-8\"><p>\xe2\x86\x92 caf\xc3\xa9</p><h1>Caf\xe9</h1>\r\n");
}

// The built-in page read by a real HTML parser: well nested, and one box per letter cell.
TEST(PrintablePage, BuiltInPageParsesWithOneBoxPerLetterCell) {
  struct Case {
    const char* Name;
    std::function<Crossword()> Puzzle;
    bool AnswerKey;
  };
  const Case cases[] = {
      {"small", testing::SmallPuzzle, false},
      {"small key", testing::SmallPuzzle, true},
      {"ice cream", testing::IceCreamPuzzle, false},
      {"ice cream key", testing::IceCreamPuzzle, true},
  };
  // A no-break space is the text of a cell that is shown blank.
  const QString noBreakSpace(QChar(0x00A0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Crossword puzzle = c.Puzzle();
    const HtmlStructure page = testing::ParseHtml(
        BuildPrintablePage(puzzle, Settings(), BuiltInPageTemplate(), c.AnswerKey, 1252));
    // The parser's errors are joined into the failure message, one per line.
    EXPECT_TRUE(page.Errors.isEmpty()) << page.Errors.join(u'\n').toStdString();

    const std::vector<QString> letters = page.TextsOfClass(QStringLiteral("letter"));
    // Every box shows a letter on the key (a space as a blank box) and nothing otherwise, so
    // the boxes read in order give the answer text.
    QString shown;
    for (const QString& letter : letters) {
      EXPECT_EQ(letter.size(), 1);
      // A blank box becomes "+", the same mark AnswerText uses for a space, so a key page reads as
      // the answer text and a page without the key reads as all "+".
      shown += letter == noBreakSpace ? QStringLiteral("+") : letter;
    }
    const QString boxes =
        c.AnswerKey ? puzzle.AnswerText : QString(puzzle.AnswerText.size(), QChar(u'+'));
    EXPECT_EQ(shown, boxes);

    QStringList numbers;
    // Blank number cells are skipped; the rest must read 1, 2, ... up to NumberCount in grid
    // order.
    for (const QString& number : page.TextsOfClass(QStringLiteral("number"))) {
      if (number != noBreakSpace) numbers << number;
    }
    QStringList expectedNumbers;
    for (int n = 1; n <= puzzle.NumberCount(); ++n) expectedNumbers << QString::number(n);
    EXPECT_EQ(numbers, expectedNumbers);
    // Each letter cell has a number cell, blank or numbered, so the two counts match.
    EXPECT_EQ(page.TextsOfClass(QStringLiteral("number")).size(), letters.size());
  }
}

}  // namespace
}  // namespace vantrel
