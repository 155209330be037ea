/*
 * Draws the puzzle grid as a placeable Windows metafile. WmfGridPainter records drawing calls in a
 * MetafileRecorder in a fixed order. It draws either the skeleton band or grey unused squares with
 * grid lines, then the clue numbers, then, for the answer key, the letters. Each drawing step
 * creates its pens, brushes and fonts, selects them, and restores and deletes them afterwards. The
 * exception is the black pen, which Paint deletes last after reselecting the default pen.
 * BuildWmfGrid checks WmfGridFits before painting, then wraps the recording in the BoxRight by
 * BoxBottom box at 400 units per inch.
 */
#include "publish/formats/WmfGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "platform/MetafileRecorder.h"
#include "platform/PlaceableMetafile.h"
#include "publish/formats/GridSquares.h"
#include "publish/formats/PublishOptions.h"
#include "publish/formats/Skeleton.h"
#include "publish/formats/TextMeasurer.h"

namespace vantrel {
namespace {

// A quarter-inch cell at 400 units per inch; the grid starts 15 units in, where the band of
// the skeleton style fits.
constexpr int kUnitsPerInch = 400;
constexpr int kCell = 100;
constexpr int kMargin = 15;
constexpr int kBandWidth = 15;
// The bounding box adds the margin and band on both sides and a little room.
constexpr int kBoxMargin = 35;
// Where texts sit, counted from the cell's place before the margin: numbers start 5 units into
// the square (or end 10 units before its right edge) and 2 units down; letters are centred and
// 25 units down.
constexpr int kNumberLeft = 20;
// Worked out from margin 15 and cell 100: 105 = 15 + 100 − 10, 20 = 15 + 5, 17 = 15 + 2, 65 = 15 +
// 50 and 40 = 15 + 25.
constexpr int kNumberRight = 105;
constexpr int kNumberTop = 17;
constexpr int kLetterCentre = 65;
constexpr int kLetterTop = 40;
// This caps the number font below the 100-unit cell height.
constexpr int kMaxNumberFontHeight = 90;
constexpr int kLetterFontHeight = 70;
constexpr int kLetterEmHeight = 65;
constexpr qint16 kNormalWeight = 400;
constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);

using Object = MetafileRecorder::Object;

// The bounding box, in 64 bits so that no grid size can wrap it.
qint64 BoxRight(const Crossword& puzzle) { return qint64{kCell} * puzzle.TrimWidth + kBoxMargin; }
// A 20-square-high used area gives 100 × 20 + 35 = 2035.
qint64 BoxBottom(const Crossword& puzzle) { return qint64{kCell} * puzzle.TrimHeight + kBoxMargin; }

// To the nearest whole unit, halves to even (the default rounding mode).
int Round(double value) { return static_cast<int>(std::lrint(value)); }

class WmfGridPainter {
 public:
  WmfGridPainter(const Crossword& puzzle, const PublishOptions& settings, int fontCharset,
                 int codePage, const TextMeasurer& measurer)
      : puzzle_(puzzle),
        settings_(settings),
        fontCharset_(fontCharset),
        codePage_(codePage),
        measurer_(measurer) {
    // Darkness is a percentage: 0 gives level 255 (white), 100 gives 0 (black), and 25 gives 75 ×
    // 255 / 100 = 191 in integer arithmetic.
    const int level = ((100 - settings.SquareDarkness) * 255) / 100;
    grey_ = MakeColorRef(level, level, level);
  }

  Metafile Paint(bool answerKey) {
    recorder_.SetBkMode(BackgroundMode::Transparent);
    // Both helpers leave a black pen selected, so it is replaced by the default pen before
    // deletion rather than being deleted while in use.
    const Object blackPen = settings_.PrintSkeleton ? DrawSkeleton() : DrawFilledGrid();
    DrawNumbers();
    if (answerKey) DrawLetters();
    recorder_.SelectObject(MetafileRecorder::DefaultPen);
    recorder_.DeleteObject(blackPen);
    return recorder_.Recording();
  }

 private:
  // Offsets are counted from the used area's left edge and exclude the margin.
  int CellLeft(int x) const { return (x - puzzle_.TrimLeft) * kCell; }
  int CellTop(int y) const { return (y - puzzle_.TrimTop) * kCell; }

  // Returns the black pen it leaves selected.
  Object DrawSkeleton() {
    const Object brush = recorder_.CreateSolidBrush(grey_);
    // The grey pen outlines each band rectangle in the fill colour, so the band has no darker
    // edge.
    const Object pen = recorder_.CreatePen(PenStyle::InsideFrame, 0, grey_);
    const Object oldBrush = recorder_.SelectObject(brush);
    const Object oldPen = recorder_.SelectObject(pen);
    // A ring cell left of the used area has CellLeft −100, so its right edge lands at −100 + 15 +
    // 85 = 0 to 15, exactly the margin.
    for (const SkeletonPart& part : SkeletonParts(BuildSkeleton(puzzle_), kCell, kBandWidth)) {
      const int left = CellLeft(part.X) + kMargin + part.Left;
      const int top = CellTop(part.Y) + kMargin + part.Top;
      recorder_.Rectangle(left, top, left + part.Width, top + part.Height);
    }
    recorder_.SelectObject(oldBrush);
    recorder_.SelectObject(oldPen);
    recorder_.DeleteObject(brush);
    recorder_.DeleteObject(pen);

    // The outlines run one unit further so that neighbouring outlines overlap; the default
    // white brush fills the letter cells.
    const Object blackPen = recorder_.CreatePen(PenStyle::InsideFrame, 1, kBlack);
    recorder_.SelectObject(blackPen);
    ForEachTrimmedCell(puzzle_, [&](int x, int y) {
      if (IsUnusedSquare(puzzle_, x, y)) return;
      // The extra unit on right and bottom makes adjacent outlines share their line.
      recorder_.Rectangle(CellLeft(x) + kMargin, CellTop(y) + kMargin,
                          CellLeft(x) + kCell + kMargin + 1, CellTop(y) + kCell + kMargin + 1);
    });
    return blackPen;
  }

  // Returns the black pen it leaves selected.
  Object DrawFilledGrid() {
    const Object pen = recorder_.CreatePen(PenStyle::Solid, 0, grey_);
    const Object brush = recorder_.CreateSolidBrush(grey_);
    const Object oldPen = recorder_.SelectObject(pen);
    const Object oldBrush = recorder_.SelectObject(brush);
    ForEachTrimmedCell(puzzle_, [&](int x, int y) {
      // Only unused squares are filled; letter cells stay unpainted.
      if (!IsUnusedSquare(puzzle_, x, y)) return;
      recorder_.Rectangle(CellLeft(x) + kMargin, CellTop(y) + kMargin,
                          CellLeft(x) + kCell + kMargin, CellTop(y) + kCell + kMargin);
    });
    recorder_.SelectObject(oldPen);
    recorder_.SelectObject(oldBrush);
    recorder_.DeleteObject(pen);
    recorder_.DeleteObject(brush);

    const Object blackPen = recorder_.CreatePen(PenStyle::Solid, 0, kBlack);
    recorder_.SelectObject(blackPen);
    // TrimWidth + 1 vertical and TrimHeight + 1 horizontal lines are drawn, every 100 units
    // starting at 15.
    const int right = kCell * puzzle_.TrimWidth + kMargin;
    const int bottom = kCell * puzzle_.TrimHeight + kMargin;
    for (int i = 0; i <= puzzle_.TrimWidth; ++i) {
      recorder_.MoveTo(kCell * i + kMargin, kMargin);
      recorder_.LineTo(kCell * i + kMargin, bottom);
    }
    for (int j = 0; j <= puzzle_.TrimHeight; ++j) {
      recorder_.MoveTo(kMargin, kCell * j + kMargin);
      recorder_.LineTo(right, kCell * j + kMargin);
    }
    return blackPen;
  }

  LogicalFont PuzzleFont(int height, qint16 weight) const {
    LogicalFont font;
    font.Height = static_cast<qint16>(height);
    font.Weight = weight;
    font.CharSet = static_cast<quint8>(fontCharset_);
    font.FaceName = EncodeAnsi(settings_.PuzzleFontName, codePage_);
    return font;
  }

  // Numbers sit in the top corner where the word starts: left, or right in a right-to-left
  // puzzle.
  void DrawNumbers() {
    // The font is 5 units taller than NumberSize, up to the cap: NumberSize 30 gives 35.
    const int height = std::min(settings_.NumberSize + 5, kMaxNumberFontHeight);
    // Weight 0 lets the font mapper choose its default weight.
    const Object font = recorder_.CreateFontIndirect(PuzzleFont(height, 0));
    const Object oldFont = recorder_.SelectObject(font);
    for (int v = 1; v <= puzzle_.NumberCount(); ++v) {
      const NumberedCell& cell = puzzle_.Number(v);
      const QString text = QString::number(v);
      // The width is measured at NumberSize: for "12" at 30 it is 2 × 30 × 11 / 20 = 33, so x =
      // CellLeft + 72.
      const int x = puzzle_.PuzzleRightToLeft
                        ? Round(CellLeft(cell.X) + kNumberRight -
                                measurer_.TextWidth(text, settings_.NumberSize))
                        : CellLeft(cell.X) + kNumberLeft;
      recorder_.TextOut(x, CellTop(cell.Y) + kNumberTop, EncodeAnsi(text, codePage_));
    }
    recorder_.SelectObject(oldFont);
    recorder_.DeleteObject(font);
  }

  void DrawLetters() {
    const Object font = recorder_.CreateFontIndirect(PuzzleFont(kLetterFontHeight, kNormalWeight));
    const Object oldFont = recorder_.SelectObject(font);
    ForEachTrimmedCell(puzzle_, [&](int x, int y) {
      const QChar letter = puzzle_.Grid.Letter(x, y);
      // A square gets no text when its letter maps below 32 in the code page or when
      // IsNonLetterCharacter picks it out.
      if (AnsiCodeOf(letter, codePage_) < 32 || IsNonLetterCharacter(letter)) return;
      // A pair square's letter is written out through CombinePairs, and the centring below
      // measures that text.
      const QString text = puzzle_.Pairs.CombinePairs(QString(letter), true);
      const int width = Round(measurer_.TextWidth(text, kLetterEmHeight));
      // One character measures 65 × 11 / 20 = 35.75, rounded to 36, so x = CellLeft + 47 and the
      // text centres on CellLeft + 65, the middle of the cell.
      recorder_.TextOut(CellLeft(x) - width / 2 + kLetterCentre, CellTop(y) + kLetterTop,
                        EncodeAnsi(text, codePage_));
    });
    recorder_.SelectObject(oldFont);
    recorder_.DeleteObject(font);
  }

  const Crossword& puzzle_;
  const PublishOptions& settings_;
  int fontCharset_;
  int codePage_;
  const TextMeasurer& measurer_;
  ColorRef grey_;
  MetafileRecorder recorder_;
};

}  // namespace

std::optional<QByteArray> BuildWmfGrid(const Crossword& puzzle, const PublishOptions& settings,
                                       bool answerKey, int fontCharset, int codePage,
                                       const TextMeasurer& measurer) {
  // Checking first keeps the int casts of the box size below within range.
  if (!WmfGridFits(puzzle)) return std::nullopt;
  WmfGridPainter painter(puzzle, settings, fontCharset, codePage, measurer);
  const Metafile recording = painter.Paint(answerKey);
  return WritePlaceableMetafile(recording, static_cast<int>(BoxRight(puzzle)),
                                static_cast<int>(BoxBottom(puzzle)), kUnitsPerInch);
}

bool WmfGridFits(const Crossword& puzzle) {
  return BoxRight(puzzle) <= MaximumMetafileCoordinate &&
         BoxBottom(puzzle) <= MaximumMetafileCoordinate;
}

}  // namespace vantrel
