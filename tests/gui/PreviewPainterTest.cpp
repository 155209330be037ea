/*
 * Renders crossword previews into images and checks them pixel by pixel: the picture size, grid
 * lines in the palette's Button colour, unused cells in its Dark colour, and letters inside white
 * cells. Each render starts from a colour none of the checks accept, so a pixel the painter skips
 * fails them. Puzzles come from the shared builders, and cells are located by a 12-pixel pitch.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPalette>

#include "PreviewPuzzles.h"
#include "PuzzleBuilder.h"
#include "publish/preview/PreviewPainter.h"

namespace vantrel {
namespace {

using testing::CornerPuzzle;
using testing::MakeFinishedPuzzle;
using testing::RingPuzzle;

// Three colours distinct from each other and from white, so lines, unused cells and untouched
// pixels can be told apart.
const QColor LineColor(0, 160, 0);
const QColor ShadowColor(0, 0, 160);
const QColor Unpainted(255, 0, 255);

QFont BaseFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(8.25);
  return font;
}

// Builds PreviewCells from the puzzle, sizes the image with PreviewPictureSize and paints the
// whole picture with the fixed base font.
QImage Render(const Crossword& puzzle) {
  QPalette palette;
  palette.setColor(QPalette::Button, LineColor);
  palette.setColor(QPalette::Dark, ShadowColor);
  const PreviewCells cells(puzzle);
  QImage image(PreviewPictureSize(cells), QImage::Format_RGB32);
  image.fill(Unpainted);
  QPainter painter(&image);
  PaintPreview(painter, cells, BaseFont(), palette);
  return image;
}

// Inside a letter cell everything that is not the white ground belongs to the letter.
bool IsInk(QRgb pixel) { return pixel != qRgb(255, 255, 255); }

// The interior of a cell, 1-based from the picture's top-left.
QRect CellInterior(int column, int row) {
  // The line is the last pixel of each pitch, so the interior is one pixel narrower; at a 12-pixel
  // pitch column 2 runs from x 12 to 22, with its line at 23.
  return {(column - 1) * PreviewCellPitch, (row - 1) * PreviewCellPitch, PreviewCellPitch - 1,
          PreviewCellPitch - 1};
}

// Unites one-pixel rectangles for every non-white pixel in area; the box is empty if the area is
// all white.
QRect InkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsInk(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

bool AllPixels(const QImage& image, const QRect& area, const QColor& color) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != color) return false;
    }
  }
  return true;
}

// Each cell takes 12 pixels, but from 20 cells on a side the picture is one pixel short: 19 cells
// give 228, 20 give 239 and 21 give 251.
TEST(PreviewPictureSizeTest, TwelvePixelsPerCellAndOneLessFromTwentyCells) {
  const std::vector<std::tuple<int, int, QSize>> cases = {
      {5, 5, {60, 60}},   {19, 19, {228, 228}}, {20, 20, {239, 239}},
      {20, 5, {239, 60}}, {5, 21, {60, 251}},   {30, 2, {359, 24}},
  };
  for (const auto& [across, down, expected] : cases) {
    EXPECT_EQ(PreviewPictureSize(PreviewCells(CornerPuzzle(across, down))), expected)
        << across << " x " << down;
  }
}

TEST(PaintPreviewTest, DrawsLinesShadowCellsAndLetters) {
  const QImage image = Render(RingPuzzle(5, 5, 1, 1));
  ASSERT_EQ(image.size(), QSize(60, 60));
  for (int i = 1; i <= 5; ++i) {
    // Line i is the last pixel column or row of its pitch: 11, 23, and so on up to 59, across the
    // whole picture.
    EXPECT_TRUE(AllPixels(image, QRect(12 * i - 1, 0, 1, 60), LineColor)) << "column line " << i;
    EXPECT_TRUE(AllPixels(image, QRect(0, 12 * i - 1, 60, 1), LineColor)) << "row line " << i;
  }
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 5; ++column) {
      const QRect cell = CellInterior(column, row);
      // The ring leaves the middle three by three cells unused.
      const bool unused = row > 1 && row < 5 && column > 1 && column < 5;
      if (unused) {
        EXPECT_TRUE(AllPixels(image, cell, ShadowColor)) << column << "," << row;
        continue;
      }
      const QRect ink = InkBox(image, cell);
      ASSERT_FALSE(ink.isEmpty()) << column << "," << row;
      // Centred across the cell, give or take the glyph's side bearings.
      EXPECT_LE(std::abs((ink.left() - cell.left()) - (cell.right() - ink.right())), 2)
          << column << "," << row;
      // The ink must also keep clear of the cell's top and bottom rows.
      EXPECT_GT(ink.top(), cell.top()) << column << "," << row;
      EXPECT_LT(ink.bottom(), cell.bottom()) << column << "," << row;
      for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          // No line or shadow colour may reach into a letter cell.
          EXPECT_TRUE(pixel != ShadowColor && pixel != LineColor) << x << "," << y;
        }
      }
    }
  }
}

TEST(PaintPreviewTest, ShowsOnlyTheUsedAreaFromItsCorner) {
  // A ring at column 4, row 3 of a 12 x 12 grid renders the same as one at the corner of a 5 x 5
  // grid, so only the used area is drawn, from its top-left.
  EXPECT_EQ(Render(RingPuzzle(12, 12, 4, 3)), Render(RingPuzzle(5, 5, 1, 1)));
}

TEST(PaintPreviewTest, BlankLetterCellStaysWhite) {
  const QImage image =
      Render(MakeFinishedPuzzle(9, 1, {{QStringLiteral("ICE CREAM"), 1, 1, Across}}));
  // The space in ICE CREAM is the fourth cell, a letter cell left all white, while the fifth, C,
  // has ink.
  EXPECT_TRUE(AllPixels(image, CellInterior(4, 1), Qt::white));
  EXPECT_FALSE(InkBox(image, CellInterior(5, 1)).isEmpty());
}

TEST(PaintPreviewTest, SidesFromTwentyCellsStopShortOfTheirLastLine) {
  const QImage image = Render(CornerPuzzle(20, 20));
  ASSERT_EQ(image.size(), QSize(239, 239));
  // At 20 cells the picture is 239 wide. The last column's interior runs from 228 to the edge, 11
  // pixels, with no line after it, while the line at 227 still runs the full height.
  EXPECT_TRUE(AllPixels(image, QRect(228, 12, 11, 11), ShadowColor));
  EXPECT_TRUE(AllPixels(image, QRect(12, 228, 11, 11), ShadowColor));
  EXPECT_TRUE(AllPixels(image, QRect(227, 0, 1, 239), LineColor));
}

// How many columns of ink the text covers when drawn alone in the font.
int InkWidth(const QString& text, const QFont& font) {
  // Draws the text in black on white at a fixed point, far enough from the edges for the
  // 8.25-point font.
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(10, 25), text);
  painter.end();
  return InkBox(image, image.rect()).width();
}

TEST(PaintPreviewTest, LetterPairCellShowsBothLettersSmaller) {
  LetterPairs pairs;
  pairs.ParseCombineSetting(QStringLiteral("IJ"));
  const Crossword puzzle = MakeFinishedPuzzle(
      4, 3, {{QStringLiteral("IJZER"), 1, 1, Across}, {QStringLiteral("ZEE"), 2, 1, Down}}, pairs);
  ASSERT_EQ(puzzle.TrimWidth, 4);
  const QImage image = Render(puzzle);

  QFont smallFont = BaseFont();
  // A pair cell is expected at three quarters of the base point size. The widths must differ
  // first, or the comparison would prove nothing.
  smallFont.setPointSizeF(BaseFont().pointSizeF() * 3 / 4);
  const int smallWidth = InkWidth(QStringLiteral("IJ"), smallFont);
  ASSERT_NE(smallWidth, InkWidth(QStringLiteral("IJ"), BaseFont()));
  const QRect pair = InkBox(image, CellInterior(1, 1));
  EXPECT_EQ(pair.width(), smallWidth);
  EXPECT_GT(pair.top(), CellInterior(1, 1).top());
  // The ordinary cell next to it keeps the full size.
  EXPECT_EQ(InkBox(image, CellInterior(2, 1)).width(), InkWidth(QStringLiteral("Z"), BaseFont()));
}

TEST(PaintPreviewTest, RightToLeftPuzzleIsDrawnAsStored) {
  const std::vector<testing::TestWord> words = {{QStringLiteral("HELLO"), 1, 1, Across},
                                                {QStringLiteral("HAPPY"), 1, 1, Down}};
  // Rendering again with PuzzleRightToLeft cleared must give the same image, so the painter draws
  // the cells as stored whatever the flag says.
  Crossword puzzle = MakeFinishedPuzzle(5, 5, words, {}, true);
  const QImage stored = Render(puzzle);
  puzzle.PuzzleRightToLeft = false;
  EXPECT_EQ(Render(puzzle), stored);
  // Stored mirrored: the down word now runs down the right-hand column.
  EXPECT_TRUE(AllPixels(stored, CellInterior(1, 2), ShadowColor));
  EXPECT_FALSE(InkBox(stored, CellInterior(5, 2)).isEmpty());
}

}  // namespace
}  // namespace vantrel
