/*
 * Checks the page layout the print code produces by printing into a RecordingPrintSurface and
 * reading back the recorded operations in order. It covers the document name and header, which
 * page each section lands on, the answer key's clue text, word bank rows, a long clue that flows
 * across columns and pages, and PrintWrapped's word wrapping. Positions are in twips, 1440 to the
 * inch, so 1080 is a 0.75 in margin and 1800 is 1.25 in. Each test uses a fresh surface, prints
 * through PrintOn, and then queries Texts, FindText or Operations.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "PrintTestSupport.h"
#include "PuzzleBuilder.h"
#include "TestPuzzles.h"
#include "publish/print/PrintClues.h"
#include "publish/print/PrintJob.h"
#include "publish/print/PrintText.h"

namespace vantrel::testing {
namespace {

const QString kTitle = QStringLiteral("Test puzzle");

// Page of the first accepted print of the text, or 0 when it was never printed, so a missing
// section matches a 0 in PageCase.
int PageOf(const RecordingPrintSurface& surface, const QString& text) {
  const Entry* entry = FindText(surface, text);
  return entry ? entry->Page : 0;
}

TEST(PrintPages, TheJobIsNamedAfterThePuzzleAndItsHeaderShowsTitleAndAuthor) {
  RecordingPrintSurface key;
  PrintOn(key, kKeyGrid, SmallPuzzle());
  // Asserted first because the next line indexes element 0.
  ASSERT_FALSE(key.Operations(PrintOperation::DocumentName).empty());
  EXPECT_EQ(key.Operations(PrintOperation::DocumentName)[0].Operation.Text,
            QStringLiteral("Test puzzle (answer key)"));
  const std::vector<Entry> texts = Texts(key);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].Operation.Text, kTitle);
  // 1080 twips in both directions puts the title 0.75 in from the printable area's corner.
  EXPECT_EQ(texts[0].X, 1080);
  EXPECT_EQ(texts[0].Y, 1080);
  EXPECT_EQ(texts[0].Font.Size, 16);
  EXPECT_EQ(texts[0].Font.Weight, 700);
  EXPECT_EQ(texts[1].Operation.Text, QStringLiteral("Ann Author"));
  EXPECT_EQ(texts[1].X, 1080);
  EXPECT_EQ(texts[1].Font.Size, 8);
  EXPECT_EQ(texts[1].Font.Weight, 400);

  Crossword untitled = SmallPuzzle();
  untitled.CrosswordTitle.clear();
  untitled.AuthorName.clear();
  RecordingPrintSurface puzzle;
  PrintOn(puzzle, kEmptyGrid, untitled);
  // With the title cleared, the document name becomes the name that PrintOn passes to PrintPuzzle,
  // and the header falls back to "Crossword puzzle".
  EXPECT_EQ(puzzle.Operations(PrintOperation::DocumentName)[0].Operation.Text,
            QStringLiteral("VantrelCrossword"));
  // Without an author the header is the title alone; the grid still starts at 1.25 in.
  EXPECT_EQ(Texts(puzzle)[0].Operation.Text, QStringLiteral("Crossword puzzle"));
  // The second text is the first cell number, so no author line was printed between the header and
  // the grid.
  EXPECT_EQ(Texts(puzzle)[1].Operation.Text, QStringLiteral("1"));
  // The search starts at 1e9 so that any grid rectangle lowers it. Only rectangles with Flag unset
  // count, and 1800 twips is 1.25 in.
  double gridTop = 1e9;
  for (const Entry& entry : puzzle.Operations(PrintOperation::Rectangle)) {
    if (!entry.Operation.Flag) gridTop = std::min(gridTop, entry.Operation.Y1);
  }
  EXPECT_EQ(gridTop, 1800);
}

// One print configuration with the page, counted from 1, on which each section is expected.
struct PageCase {
  const char* Name;
  PrintParts Parts;
  bool SeparatePage;
  int Pages;
  int WordBankPage;  // 0 when there is none
  int CluesPage;
};

TEST(PrintPages, SectionsGoOnTheFirstPageUnlessTheGridHasOneOfItsOwn) {
  const PageCase cases[] = {
      {"clues alone", kCluesOnly, true, 1, 0, 1},
      {"grid and clues", kGridAndClues, false, 1, 0, 1},
      {"grid and clues, grid on its own page", kGridAndClues, true, 2, 0, 2},
      {"everything, grid on its own page", kEverything, true, 2, 2, 2},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PublishOptions options;
    options.GridOnSeparatePage = c.SeparatePage;
    RecordingPrintSurface surface;
    ASSERT_EQ(PrintOn(surface, c.Parts, SmallPuzzle(), options), PrintResult::Printed);
    // Only breaks between pages are recorded, so N pages give N - 1 NewPage operations.
    EXPECT_EQ(static_cast<int>(surface.Operations(PrintOperation::NewPage).size()), c.Pages - 1);
    // The header is repeated on every page, so the title's count equals the page count.
    EXPECT_EQ(CountTexts(surface, kTitle), c.Pages);
    EXPECT_EQ(PageOf(surface, QStringLiteral("Word bank")), c.WordBankPage);
    EXPECT_EQ(PageOf(surface, QStringLiteral("Across")), c.CluesPage);
    EXPECT_EQ(Texts(surface).front().Operation.Text, kTitle);
  }
}

TEST(PrintPages, TheAnswerKeyCluesStartWithTheirAnswers) {
  PublishOptions options;
  options.PrintLettersWithClues = true;
  RecordingPrintSurface surface;
  PrintOn(surface, kKeyClues, LetterPairPuzzle(), options);
  // The length counts a letter pair as two letters.
  EXPECT_NE(FindText(surface, QStringLiteral("IJZER \u2014 Metaal  (5)")), nullptr);
  EXPECT_NE(FindText(surface, QStringLiteral("ZEE \u2014 Veel water  (3)")), nullptr);
  // kKeyClues leaves the grid out, so there are no rectangles, and the letter pair never appears
  // as a separate print.
  EXPECT_TRUE(surface.Operations(PrintOperation::Rectangle).empty());
  EXPECT_EQ(FindText(surface, QStringLiteral("IJ")), nullptr);
}

TEST(PrintPages, TheWordBankListsThePlacedWordsSortedSevenSpacesApart) {
  // Sorted, the words run CATS, COW, TEN, WING, ZEBRA. Each row joins two of them with seven
  // spaces.
  Crossword puzzle = MakeFinishedPuzzle(5, 5,
                                        {{QStringLiteral("WING"), 2, 4, Across},
                                         {QStringLiteral("TEN"), 4, 2, Down},
                                         {QStringLiteral("ZEBRA"), 0, 0, Across},
                                         {QStringLiteral("CATS"), 2, 2, Across},
                                         {QStringLiteral("COW"), 2, 2, Down}});
  // 1700 twips between the margins: "CATS       COW" and "TEN       WING" fit, no more.
  RecordingPrintSurface surface(3860, 15840);
  // Only the third part is set, which is the one kEverything adds over kGridAndClues and which
  // brings the word bank.
  PrintOn(surface, {false, false, true, false}, puzzle);

  const Entry* title = FindText(surface, QStringLiteral("Word bank"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->X, 1080);
  const Entry* first = FindText(surface, QStringLiteral("CATS       COW"));
  const Entry* second = FindText(surface, QStringLiteral("TEN       WING"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->X, 1080);
  EXPECT_EQ(second->X, 1080);
  // Rows are 1.75 lines apart. A line is 216 twips at 9 points (9 × 24), so the step is 378 twips.
  EXPECT_DOUBLE_EQ(second->Y - first->Y, 1.75 * 9 * 24);
  // The last text on the surface is this row, so no third row follows it.
  EXPECT_EQ(Texts(surface).back().Operation.Text, QStringLiteral("TEN       WING"));
}

TEST(PrintPages, ALongClueContinuesInTheNextColumnAndOnTheNextPageWithoutItsNumber) {
  const Crossword puzzle = LongCluePuzzle();
  // The bottom limit at 3500 leaves three lines under the first title and six in a column.
  RecordingPrintSurface surface(kShortPageWidth, kShortPageHeight);
  ASSERT_EQ(PrintOn(surface, kCluesOnly, puzzle), PrintResult::Printed);

  struct Place {
    int Page;
    double X;
    double Y;
  };
  std::vector<Place> places;
  // Every wrapped line of the first clue starts with a "part" word, so these positions trace the
  // clue line by line.
  for (const Entry& entry : Texts(surface)) {
    if (entry.Operation.Text.startsWith(QStringLiteral("part"))) {
      places.push_back({entry.Page, entry.X, entry.Y});
    }
  }
  // Clue text sits at 1620, half a margin inside the numbers at 1080. Lines step by 216 twips. A
  // line fits while its bottom is at or above 3500, so column one stops after 3192 (the next would
  // end at 3624) and column two after 3240 (3456 + 216 = 3672). Page 2 resumes at 2760.
  const std::vector<Place> expected = {{1, 1620, 2760}, {1, 1620, 2976}, {1, 1620, 3192},
                                       {1, 6840, 2160}, {1, 6840, 2376}, {1, 6840, 2592},
                                       {1, 6840, 2808}, {1, 6840, 3024}, {1, 6840, 3240},
                                       {2, 1620, 2760}, {2, 1620, 2976}};
  ASSERT_EQ(places.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(places[i].Page, expected[i].Page) << i;
    EXPECT_EQ(places[i].X, expected[i].X) << i;
    EXPECT_EQ(places[i].Y, expected[i].Y) << i;
  }
  // Number 1 is printed for 1 across, where the clue starts, and for 1 down, never on the rest.
  std::vector<std::size_t> numberOne;
  std::size_t downTitle = 0;
  const std::vector<Entry> texts = Texts(surface);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].Operation.Text == QStringLiteral("1.")) numberOne.push_back(i);
    if (texts[i].Operation.Text == QStringLiteral("Down")) downTitle = i;
  }
  // Exactly two "1." prints are expected: one for 1 across and one for 1 down.
  ASSERT_EQ(numberOne.size(), 2u);
  // The number shares its Y with the first "part" line, 2760, at the margin.
  EXPECT_EQ(texts[numberOne[0]].X, 1080);
  EXPECT_EQ(texts[numberOne[0]].Y, 2760);
  EXPECT_GT(numberOne[1], downTitle);
  // The new page repeats the header and the section's title above the rest of the clue.
  std::vector<Entry> pageTwo;
  for (const Entry& entry : Texts(surface)) {
    if (entry.Page == 2) pageTwo.push_back(entry);
  }
  // Index 0 must be the repeated title, and index 2 the section title placed at 2160, the same top
  // the second column used on page 1.
  ASSERT_GE(pageTwo.size(), 4u);
  EXPECT_EQ(pageTwo[0].Operation.Text, kTitle);
  EXPECT_EQ(pageTwo[2].Operation.Text, QStringLiteral("Across"));
  EXPECT_EQ(pageTwo[2].X, 1080);
  EXPECT_EQ(pageTwo[2].Y, 2160);
}

// Bottom is the Y limit passed to PrintWrapped, Lines the texts expected at X 500, and Rest the
// part of Text left unprinted.
struct WrapCase {
  const char* Name;
  QString Text;
  double Bottom;
  QStringList Lines;
  QString Rest;
};

TEST(PrintWrapped, TakesWholeWordsAndKeepsWhatDoesNotFit) {
  // Sixty W's are far wider than the 1100-twip column.
  const QString wide = QString(60, u'W');
  // An over-wide word still gets a line of its own. Each CRLF ends a line, so a doubled break
  // yields one empty line. A bottom of 1000 + 2 × 216 admits exactly two lines.
  const WrapCase cases[] = {
      {"a word wider than the column",
       QStringLiteral("tiny ") + wide + QStringLiteral(" end"),
       15000,
       {QStringLiteral("tiny"), wide, QStringLiteral("end")},
       QString()},
      {"line breaks",
       QStringLiteral("one\r\n\r\ntwo words"),
       15000,
       {QStringLiteral("one"), QString(), QStringLiteral("two words")},
       QString()},
      {"the bottom limit",
       QStringLiteral("alpha beta gamma delta epsilon"),
       1000 + 2 * 216,
       {QStringLiteral("alpha beta"), QStringLiteral("gamma delta")},
       QStringLiteral("epsilon")},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.Name);
    RecordingPrintSurface surface;
    surface.SetFontSize(9);
    const Crossword puzzle = SmallPuzzle();
    const PublishOptions options;
    PrintJob job{surface, puzzle, options, 0, 1252, {}};
    // Wrapping starts at Y 1000, which is where the third case's bottom allows two 216-twip lines.
    surface.SetCurrentY(1000);
    // 1100 twips hold "alpha beta " (11 characters at 9 points) but not "alpha beta gamma".
    const QString text = c.Text.mid(PrintWrapped(job, 500, 1100, c.Bottom, c.Text, 1.0));
    QStringList lines;
    for (const Entry& entry : Texts(surface)) {
      lines << entry.Operation.Text;
      // Every wrapped line starts at the X passed in, with no indent.
      EXPECT_EQ(entry.X, 500);
    }
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(text, c.Rest);
  }
}

}  // namespace
}  // namespace vantrel::testing
