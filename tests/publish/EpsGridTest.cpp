/*
 * Tests the EPS grid picture, from the built-in template's header lines to the finished file. The
 * file is checked against hand-checked fixture files, and the size arithmetic of cell, band and
 * bounding box is checked line by line. Further tests cover the grey level taken from the darkness
 * setting, filling in the title, and escaping of PostScript strings. Every variant is also drawn
 * with Ghostscript, and the ink must stay inside the declared box. The helpers below load the
 * built-in template on each call, build the picture with BuildEpsGrid, and split the result on CR
 * LF so a test can look for whole lines.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "GridImagePuzzles.h"
#include "ImageFixtures.h"
#include "PictureReaders.h"
#include "TestPuzzles.h"
#include "engine/Crossword.h"
#include "publish/formats/EpsGrid.h"
#include "publish/formats/Template.h"
#include "shell/Settings.h"

namespace vantrel {
namespace {

using testing::FramePuzzle;
using testing::MakerPuzzle;

// A template that cannot be loaded becomes empty bytes here, so BuildEpsGrid still runs. The
// template test below reads it with value() instead, so a missing template fails there.
QByteArray BuiltInEpsTemplate() {
  return LoadTemplate(QStringLiteral("EpsTemplate"), QString()).value_or(QByteArray());
}

// The default darkness of 25 is the case that the grey test maps to ".8 setgray".
Settings GridStyle(bool skeleton, int darkness = 25) {
  Settings settings;
  settings.PrintSkeleton = skeleton;
  settings.SquareDarkness = darkness;
  return settings;
}

// The code page decides which byte a letter beyond ASCII becomes; the escaping test shows 1251,
// 1252 and 1253 giving different bytes.
QByteArray Eps(const Crossword& puzzle, const Settings& settings, bool answerKey,
               int codePage = 1252) {
  return BuildEpsGrid(puzzle, settings, BuiltInEpsTemplate(), answerKey, codePage);
}

// fromLatin1 turns each byte into one character, so raw bytes such as \xE9 can still be compared,
// and the count of lines matches the file.
QStringList Lines(const QByteArray& eps) {
  QStringList lines = QString::fromLatin1(eps).split(QStringLiteral("\r\n"));
  // Output ending in CR LF splits into one trailing empty string, which is dropped here. Text
  // without a final CR LF would lose its real last line instead.
  lines.removeLast();  // after the last line end
  return lines;
}

TEST(EpsTemplate, IsTheHeadOfAnEpsFileWithItsTokens) {
  const QByteArray bytes = LoadTemplate(QStringLiteral("EpsTemplate"), QString()).value();
  const QStringList lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[0], QStringLiteral("%!PS-Adobe-3.0 EPSF-3.0"));
  EXPECT_EQ(lines[1], QStringLiteral("%%BoundingBox: 0 0 PageWidth PageHeight"));
  EXPECT_EQ(lines[4], QStringLiteral("%%Title: CrosswordName"));
  for (int i = 9; i <= 11; ++i) EXPECT_TRUE(lines[i].startsWith(QStringLiteral("% "))) << i;
  EXPECT_EQ(lines[14], QStringLiteral("%%PageBoundingBox: 0 0 PageWidth PageHeight"));
  EXPECT_EQ(lines[16], QStringLiteral("0.25 setlinewidth"));
  EXPECT_EQ(lines[17], QString());
  // If the number of CR LF pairs equals the number of LF bytes, no line ends in a bare LF.
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends with CR LF";
}

struct FixtureCase {
  const char* Fixture;
  std::function<Crossword()> Puzzle;
  bool Skeleton;
  bool AnswerKey;
};

TEST(BuildEpsGrid, WritesTheHandCheckedPictures) {
  const FixtureCase cases[] = {
      {"frame-skeleton-key.eps", FramePuzzle, true, true},
      {"frame-filled-key.eps", FramePuzzle, false, true},
      {"maker-skeleton-key.eps", MakerPuzzle, true, true},
      {"small-rtl-filled.eps", testing::RightToLeftPuzzle, false, false},
  };
  // On a mismatch, MatchesImageFixture leaves the picture it made in the temporary folder, so it
  // can be compared by hand.
  for (const FixtureCase& c : cases) {
    EXPECT_TRUE(testing::MatchesImageFixture(Eps(c.Puzzle(), GridStyle(c.Skeleton), c.AnswerKey),
                                             QString::fromLatin1(c.Fixture)));
  }
}

// The plain grid must be exactly the key with its letters cut off. Only the trailer differs: the
// key goes on with a blank line and a font selection before its own trailer.
TEST(BuildEpsGrid, EmptyGridIsTheKeyWithoutItsLetters) {
  const QByteArray trailer = "%%Trailer\r\n%%EOF\r\n";
  for (const bool skeleton : {true, false}) {
    const QByteArray grid = Eps(FramePuzzle(), GridStyle(skeleton), false);
    const QByteArray key = Eps(FramePuzzle(), GridStyle(skeleton), true);
    ASSERT_TRUE(grid.endsWith(trailer));
    // chopped removes the trailer, which leaves the part the two files must share.
    const QByteArray body = grid.chopped(trailer.size());
    ASSERT_TRUE(key.startsWith(body)) << "skeleton " << skeleton;
    EXPECT_TRUE(key.mid(body.size()).startsWith("\r\n\r\n/Times-Roman findfont\r\n"));
    EXPECT_FALSE(grid.mid(body.size()).contains("findfont"));
  }
}

struct MeasureCase {
  const char* Name;
  std::function<Crossword()> Puzzle;
  bool Skeleton;
  QStringList Lines;  // lines that must appear
};

// The cell is the largest whole number of points that fits 6.5 x 9 inches; the band is a tenth
// of it, at most 6 points. With the band the margin is the band, at least a point; without it
// there is none, and the declared box is a point larger on each side for the outer lines.
TEST(BuildEpsGrid, SizesTheGridToTheUsedArea) {
  // Worked numbers: 468 points by 15 cells gives 31 (468 / 15 = 31.2), and 15 × 31 = 465. Adding a
  // band of 3 on each side makes 471, while a filled grid declares -1 to 466. For 5 cells, 93
  // points each (468 / 5 = 93.6), 465 again; the band of 9.3 is capped at 6, so 465 + 12 = 477.
  // The two font sizes are 0.3 and 0.65 of the cell: 9.3 and 20.15 for 31.
  const MeasureCase cases[] = {
      {"15 x 15 with band",
       MakerPuzzle,
       true,
       {"%%BoundingBox: 0 0 471 471", "%%PageBoundingBox: 0 0 471 471", "9.3 scalefont",
        "20.15 scalefont", "3 0 rlineto", "5 458.7 moveto"}},
      {"15 x 15 filled",
       MakerPuzzle,
       false,
       {"%%BoundingBox: -1 -1 466 466", "%%PageBoundingBox: -1 -1 466 466", "0.5 setlinewidth",
        "0 465 moveto", "0 -465 rlineto", "31 465 moveto", "0 434 moveto", "465 0 rlineto",
        "2 455.7 moveto"}},
      {"5 x 5 with band",
       FramePuzzle,
       true,
       {"%%BoundingBox: 0 0 477 477", "27.9 scalefont", "60.45 scalefont", "6 0 rlineto",
        ".5 setlinewidth", "11 443.1 moveto"}},
      {"5 x 5 filled",
       FramePuzzle,
       false,
       {"%%BoundingBox: -1 -1 466 466", "0 465 moveto", "5 437.1 moveto"}},
      // Cells under 10 points have no band, but the margin still holds the outer strokes.
      {"60 wide",
       [] { return testing::WidePuzzle(60, 30); },
       true,
       {"%%BoundingBox: 0 0 422 23", "0 0 rlineto", "1 22 moveto", "1 19.9 moveto"}},
  };
  for (const MeasureCase& c : cases) {
    // Each case is built as an answer key, so the scalefont lines are present.
    const QStringList lines = Lines(Eps(c.Puzzle(), GridStyle(c.Skeleton), true));
    for (const QString& line : c.Lines) {
      EXPECT_TRUE(lines.contains(line)) << c.Name << ": " << line.toStdString();
    }
  }
}

// The lightness is 100 minus the darkness, as a fraction: 25 gives 0.75 and ".8", 50 gives ".5",
// 100 gives "0". The cases pin down which way each half rounds: 0.85 gives ".8" but 0.55 gives
// ".6".
TEST(BuildEpsGrid, GreyIsTheLightnessRoundedToATenth) {
  const struct {
    int Darkness;
    const char* Grey;
  } cases[] = {{25, ".8"}, {10, ".9"}, {15, ".8"}, {35, ".6"}, {45, ".6"}, {50, ".5"}, {100, "0"}};
  for (const auto& c : cases) {
    const QStringList lines = Lines(Eps(FramePuzzle(), GridStyle(true, c.Darkness), false));
    // Index 18 is the first line after the 18 template lines, so the grey comes right after the
    // template.
    EXPECT_EQ(lines[18], QString::fromLatin1(c.Grey) + QStringLiteral(" setgray"))
        << "darkness " << c.Darkness;
    EXPECT_EQ(lines[19], QString());
  }
  const QStringList black = Lines(Eps(FramePuzzle(), GridStyle(true, 100), false));
  // At darkness 100 the grey line is itself "0 setgray". A count of 2 means exactly one more such
  // line appears elsewhere in the file.
  EXPECT_EQ(black.count(QStringLiteral("0 setgray")), 2);
}

TEST(BuildEpsGrid, FillsTheTitleAndKeepsTokensInIt) {
  Crossword puzzle = FramePuzzle();
  puzzle.CrosswordTitle = QStringLiteral("PageWidth café");
  const QByteArray eps = Eps(puzzle, GridStyle(true), false);
  // The title goes in as raw code-page bytes (é as \xE9), not escaped. The "PageWidth" inside it
  // stays as text and is not replaced again.
  EXPECT_TRUE(eps.contains("\r\n%%Title: PageWidth caf\xE9\r\n"));
}

TEST(EscapePostScriptText, EscapesWhatAPostScriptStringCannotHoldPlainly) {
  const struct {
    QString Text;
    int CodePage;
    const char* Expected;
  } cases[] = {
      {QStringLiteral("A"), 1252, "A"},     {QStringLiteral(" "), 1252, " "},
      {QStringLiteral("É"), 1252, "\\311"}, {QStringLiteral("ü"), 1252, "\\374"},
      {QStringLiteral("("), 1252, "\\50"},  {QStringLiteral(")"), 1252, "\\51"},
      {QStringLiteral("\\"), 1252, "\\\\"}, {QStringLiteral("Ω"), 1253, "\\331"},
      {QStringLiteral("Ж"), 1251, "\\306"},
  };
  // Letters beyond ASCII become the octal escape of their code-page byte, for example É is 0xC9 in
  // 1252, which is \311. Parentheses become \50 and \51, and a backslash is doubled.
  for (const auto& c : cases) {
    EXPECT_EQ(EscapePostScriptText(c.Text, c.CodePage), QString::fromLatin1(c.Expected))
        << c.Text.toStdString();
  }
}

TEST(BuildEpsGrid, WritesAccentedLettersAndSpacesOfTheKey) {
  // The space in CROSSWORD MAKER fills a cell of its own, which shows as a one-space string. In
  // CafePuzzle, ÉTÉ covers two distinct É cells, the first shared with CAFÉ.
  EXPECT_EQ(Lines(Eps(MakerPuzzle(), GridStyle(true), true)).count(QStringLiteral("( ) show")), 1);
  EXPECT_EQ(Lines(Eps(testing::CafePuzzle(), GridStyle(true), true))
                .count(QStringLiteral("(\\311) show")),
            2);
}

// Ghostscript must draw every variant, and nothing may fall outside the declared box.
TEST(BuildEpsGrid, GhostscriptDrawsEveryVariantInsideItsBoundingBox) {
  const std::pair<const char*, std::function<Crossword()>> puzzles[] = {
      {"frame", FramePuzzle},
      {"maker", MakerPuzzle},
      {"right to left", testing::RightToLeftPuzzle},
      {"accents", testing::CafePuzzle},
      {"60 wide", [] { return testing::WidePuzzle(60, 30); }},
  };
  // The bbox device's own rounding.
  constexpr double kPixel = 0.02;
  // That makes 5 puzzles × band or filled × grid or key, so 20 files are each drawn and measured.
  for (const auto& [name, make] : puzzles) {
    for (const bool skeleton : {true, false}) {
      for (const bool answerKey : {false, true}) {
        const QByteArray eps = Eps(make(), GridStyle(skeleton), answerKey);
        const testing::GhostscriptResult read = testing::ReadWithGhostscript(eps);
        const std::string variant =
            std::string(name) + (skeleton ? " band" : " filled") + (answerKey ? " key" : " grid");
        EXPECT_TRUE(read.Rendered) << variant << "\n" << read.Messages.toStdString();
        const auto declared = testing::DeclaredBoundingBox(eps);
        ASSERT_TRUE(declared.has_value()) << variant;
        ASSERT_TRUE(read.InkBox.has_value()) << variant << "\n" << read.Messages.toStdString();
        // The ink box comes as left, bottom, right, top, the same order as the four numbers of
        // %%BoundingBox compared below.
        const auto [left, bottom, right, top] = *read.InkBox;
        EXPECT_GE(left, (*declared)[0] - kPixel) << variant;
        EXPECT_GE(bottom, (*declared)[1] - kPixel) << variant;
        EXPECT_LE(right, (*declared)[2] + kPixel) << variant;
        EXPECT_LE(top, (*declared)[3] + kPixel) << variant;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
