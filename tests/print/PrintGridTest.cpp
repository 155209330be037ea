/*
 * Checks grid layout and drawing in twips, 1440 to the inch, on a RecordingPrintSurface.
 * MakePrintLayout is tested directly for cell, strip and font sizes. The drawing tests print a
 * grid through PrintOn and pick entries out with Rectangles, which sorts filled squares from
 * outlines, and SameCorners, which compares corners exactly. Expected positions start from the
 * grid's top-left corner at x 1080, y 1800.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GridImagePuzzles.h"
#include "PrintTestSupport.h"
#include "TestPuzzles.h"
#include "publish/print/PrintLayout.h"

namespace vantrel::testing {
namespace {

// Letter paper is 8.5 by 11 inches; A4 is given to the nearest twip.
constexpr double kLetterWidth = 12240;
constexpr double kLetterHeight = 15840;
constexpr double kA4Width = 11906;
constexpr double kA4Height = 16838;

// Flag on a rectangle marks it filled; the recording order is kept.
std::vector<Entry> Rectangles(const RecordingPrintSurface& surface, bool filled) {
  std::vector<Entry> found;
  for (const Entry& entry : surface.Operations(PrintOperation::Rectangle)) {
    if (entry.Operation.Flag == filled) found.push_back(entry);
  }
  return found;
}

bool SameCorners(const Entry& entry, double x1, double y1, double x2, double y2) {
  const PrintOperation& op = entry.Operation;
  return op.X1 == x1 && op.Y1 == y1 && op.X2 == x2 && op.Y2 == y2;
}

TEST(PrintLayout, FifteenByFifteenOnLetterPaperWithTheDefaults) {
  const PrintLayout layout =
      MakePrintLayout(MakerPuzzle(), PublishOptions{}, kLetterWidth, kLetterHeight);
  // A cell of 360 is a quarter inch; Bottom lies 1080 above the foot of the page.
  EXPECT_EQ(layout.Cell, 360);
  EXPECT_EQ(layout.Strip, 54);
  EXPECT_EQ(layout.NumberOffset, 18);
  EXPECT_DOUBLE_EQ(layout.NumberFontSize, 5.4);
  EXPECT_NEAR(layout.LetterFontSize, 11.7, 1e-9);
  EXPECT_EQ(layout.LetterDrop, 72);
  EXPECT_EQ(layout.Bottom, 14760);

  RecordingPrintSurface surface;
  ASSERT_EQ(PrintOn(surface, kKeyGrid, MakerPuzzle()), PrintResult::Printed);
  const Entry* number = FindText(surface, QStringLiteral("1"));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->X, 1080 + 18);
  EXPECT_EQ(number->Y, 1800 + 18);
  EXPECT_DOUBLE_EQ(number->Font.Size, 5.4);
  // The C of the top-left cell, centred: 11.7 points are 117 twips wide on the recorder.
  const Entry* letter = FindText(surface, QStringLiteral("C"));
  ASSERT_NE(letter, nullptr);
  // 117 / 2 is integer division, 58, so the letter starts at 1202.
  EXPECT_EQ(letter->X, 1080 + 180 - 117 / 2);
  EXPECT_EQ(letter->Y, 1800 + 72);
  EXPECT_NEAR(letter->Font.Size, 11.7, 1e-9);
}

struct CellCase {
  const char* Name;
  std::function<Crossword()> Make;
  int BoxSize;
  double Width;
  double Height;
  int Cell;
  int Strip;
};

TEST(PrintLayout, TheCellIsLimitedByThePaperAndByTheBoxSize) {
  // The A4 fifteen-column case shows truncation: 11906 less two margins of 1080 leaves 9746, which
  // over 15 columns is 649.7, kept as 649. A box size of 100 on the small puzzle gives a full
  // inch.
  const CellCase cases[] = {
      // 120 columns share the 7 in between the side margins.
      {"wide on letter", [] { return WidePuzzle(120, 5); }, 25, kLetterWidth, kLetterHeight, 84,
       12},
      {"small on A4", SmallPuzzle, 25, kA4Width, kA4Height, 360, 54},
      {"small with the largest box", SmallPuzzle, 100, kLetterWidth, kLetterHeight, 1440, 160},
      {"fifteen on A4", MakerPuzzle, 100, kA4Width, kA4Height, 649, 97},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PublishOptions options;
    options.BoxSize = c.BoxSize;
    const PrintLayout layout = MakePrintLayout(c.Make(), options, c.Width, c.Height);
    EXPECT_EQ(layout.Cell, c.Cell);
    EXPECT_EQ(layout.Strip, c.Strip);
  }
}

TEST(PrintGrid, SquareDarknessSetsTheGrey) {
  // Darkness is a percentage of black: 25 gives 255 × 0.75 = 191.25, kept as 191, and 10 gives
  // 229.5, kept as 229.
  const std::pair<int, int> cases[] = {{100, 0}, {25, 191}, {10, 229}};
  for (const auto& [darkness, grey] : cases) {
    SCOPED_TRACE(darkness);
    PublishOptions options;
    options.SquareDarkness = darkness;
    // The skeleton is off, so the first filled rectangle is an unused square rather than a
    // skeleton mark.
    options.PrintSkeleton = false;
    RecordingPrintSurface surface;
    PrintOn(surface, kEmptyGrid, SmallPuzzle(), options);
    const std::vector<Entry> squares = Rectangles(surface, true);
    ASSERT_FALSE(squares.empty());
    EXPECT_EQ(squares.front().Color, PrintRgb(grey, grey, grey));
  }
}

TEST(PrintGrid, TheSkeletonFillsEnclosedSquaresAndMarksCornersOnly) {
  RecordingPrintSurface frame;
  PrintOn(frame, kEmptyGrid, FramePuzzle());
  // Cell (2, 2) is enclosed by letters on all four sides.
  const std::vector<Entry> grey = Rectangles(frame, true);
  // 191 is the grey that darkness 25 gives above.
  EXPECT_TRUE(std::any_of(grey.begin(), grey.end(), [](const Entry& e) {
    return SameCorners(e, 1440, 2160, 1800, 2520) && e.Color == PrintRgb(191, 191, 191);
  }));

  // Cell (4, 4) of the maker puzzle touches a letter only at its top-left corner.
  RecordingPrintSurface maker;
  PrintOn(maker, kEmptyGrid, MakerPuzzle());
  std::vector<Entry> inCell;
  for (const Entry& e : Rectangles(maker, true)) {
    if (e.Operation.X1 >= 2160 && e.Operation.X2 <= 2520 && e.Operation.Y1 >= 2880 &&
        e.Operation.Y2 <= 3240) {
      inCell.push_back(e);
    }
  }
  ASSERT_EQ(inCell.size(), 1u);
  // The mark is one strip, 54 twips, square, in the corner that touches the letter.
  EXPECT_TRUE(SameCorners(inCell[0], 2160, 2880, 2214, 2934));

  // Letter cells are outlined in black with a five-pixel pen; there are no grid lines.
  const std::vector<Entry> outlines = Rectangles(maker, false);
  ASSERT_FALSE(outlines.empty());
  for (const Entry& e : outlines) {
    EXPECT_EQ(e.Color, PrintRgb(0, 0, 0));
    EXPECT_EQ(e.DrawWidth, 5);
  }
  EXPECT_TRUE(maker.Operations(PrintOperation::Line).empty());
}

TEST(PrintGrid, WithoutTheSkeletonUnusedSquaresAreGreyUnderGridLines) {
  PublishOptions options;
  options.PrintSkeleton = false;
  RecordingPrintSurface surface;
  PrintOn(surface, kEmptyGrid, SmallPuzzle(), options);

  // The used area is columns 2-5 and rows 2-4; (3, 3) and (5, 3) are unused.
  const std::vector<Entry> squares = Rectangles(surface, true);
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_TRUE(SameCorners(squares[0], 1440, 2160, 1800, 2520));
  EXPECT_TRUE(SameCorners(squares[1], 2160, 2160, 2520, 2520));

  const std::vector<Entry> lines = surface.Operations(PrintOperation::Line);
  // Four used columns need five vertical lines, and three used rows need four horizontal ones.
  ASSERT_EQ(lines.size(), 5u + 4u);
  for (int i = 0; i < 5; ++i) {
    // The vertical lines run down the three rows, from 1800 to 2880.
    EXPECT_TRUE(SameCorners(lines[i], 1080 + i * 360, 1800, 1080 + i * 360, 2880)) << i;
    EXPECT_EQ(lines[i].DrawWidth, 5);
    EXPECT_EQ(lines[i].Color, PrintRgb(0, 0, 0));
  }
  for (int j = 0; j < 4; ++j) {
    EXPECT_TRUE(SameCorners(lines[5 + j], 1080, 1800 + j * 360, 2520, 1800 + j * 360)) << j;
  }
  // After the grid is drawn, the surface's pen width is back to 1.
  EXPECT_EQ(surface.DrawWidth(), 1);
}

TEST(PrintGrid, RightToLeftNumbersSitInTheTopRightCorner) {
  const Crossword puzzle = RightToLeftPuzzle();
  RecordingPrintSurface surface;
  PrintOn(surface, kEmptyGrid, puzzle);
  for (int v = 1; v <= puzzle.NumberCount(); ++v) {
    const Entry* number = FindText(surface, QString::number(v));
    ASSERT_NE(number, nullptr) << v;
    const double width = 5.4 * 10;  // one digit on the recorder
    // The number's right edge sits two offsets, 36 twips, inside the cell's right edge; trimmed
    // rows and columns are subtracted first, so positions count from the printed grid.
    EXPECT_EQ(number->X, (puzzle.Number(v).X - puzzle.TrimLeft + 1) * 360 + 1080 - 2 * 18 - width);
    EXPECT_EQ(number->Y, (puzzle.Number(v).Y - puzzle.TrimTop) * 360 + 1800 + 18);
  }
}

TEST(PrintGrid, TheAnswerKeyWritesLetterPairsOut) {
  RecordingPrintSurface surface;
  PrintOn(surface, kKeyGrid, LetterPairPuzzle());
  EXPECT_NE(FindText(surface, QStringLiteral("IJ")), nullptr);
  EXPECT_NE(FindText(surface, QStringLiteral("Z")), nullptr);

  RecordingPrintSurface empty;
  PrintOn(empty, kEmptyGrid, LetterPairPuzzle());
  // The empty grid prints no letters, so the pair is absent there.
  EXPECT_EQ(FindText(empty, QStringLiteral("IJ")), nullptr);
}

}  // namespace
}  // namespace vantrel::testing
