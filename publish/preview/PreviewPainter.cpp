/*
 * Paints the puzzle preview at a fixed 12-pixel pitch from a PreviewCells copy of the trimmed
 * grid. The constructor flattens the used area's letters row by row. PaintPreview clips to the
 * requested part of the picture and fills it white. It draws the line pixels that cross that part,
 * then visits every cell that could reach into it, shading empty cells and centring letters.
 * Picture sizes, line positions and text offsets all come from the same pitch, so pixel positions
 * are identical wherever painting starts.
 */
#include "publish/preview/PreviewPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "engine/Crossword.h"
#include "publish/preview/CloneFont.h"

namespace vantrel {

namespace {

// The middle pixel of a cell's 11-pixel interior.
constexpr int CellCentre = (PreviewCellPitch - 2) / 2;

// Example: 19 cells give 228 pixels and 20 cells give 239; zero or a negative count gives an empty
// side.
int PictureExtent(int cells) {
  if (cells <= 0) return 0;
  return cells * PreviewCellPitch - (cells >= 20 ? 1 : 0);
}

// A point size is scaled as a real number, so 8.25 becomes 6.1875; a pixel size is scaled in
// integers and kept at least 1.
QFont SmallFont(const QFont& base) {
  QFont small = CloneFont(base);
  if (base.pointSizeF() > 0) {
    small.setPointSizeF(base.pointSizeF() * 3 / 4);
  } else {
    small.setPixelSize(qMax(1, base.pixelSize() * 3 / 4));
  }
  return small;
}

// How far below a cell's top a line of text in the font starts so that it sits in the middle.
int TextTopOffset(const QFont& font, QPaintDevice* device) {
  // Integer halving of the spare height. For example, a font 14.2 pixels high rounds to 14, giving
  // (12 - 14) / 2 = -1, so the text starts one pixel above the cell.
  return (PreviewCellPitch - qRound(QFontMetricsF(font, device).height())) / 2;
}

// The lines on the right and bottom of the cells, as far as they cross area.
void PaintGridLines(QPainter& painter, const PreviewCells& cells, const QRect& area,
                    const QColor& color) {
  // The line after column i sits at pixel 12 * i - 1, so the loop starts at the first line right
  // of area.left(). For area.left() of 0, i is 1 and the line is at pixel 11. Lines past the
  // picture's edge are cut off by the clip.
  const int lastColumn = std::min(area.right() / PreviewCellPitch + 1, cells.Columns());
  for (int i = area.left() / PreviewCellPitch + 1; i <= lastColumn; ++i) {
    painter.fillRect(PreviewCellPitch * i - 1, area.top(), 1, area.height(), color);
  }
  const int lastRow = std::min(area.bottom() / PreviewCellPitch + 1, cells.Rows());
  for (int j = area.top() / PreviewCellPitch + 1; j <= lastRow; ++j) {
    painter.fillRect(area.left(), PreviewCellPitch * j - 1, area.width(), 1, color);
  }
}

// drawText with a point takes the baseline, hence the added ascent. For example, a width of 8 puts
// the text at cellLeft + 5 - 4.
void PaintCellText(QPainter& painter, const QString& text, const QFont& font, int offset,
                   int cellLeft, int cellTop) {
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const int width = qRound(metrics.horizontalAdvance(text));
  const int left = cellLeft + CellCentre - width / 2;
  const qreal baseline = cellTop + offset + metrics.ascent();
  painter.drawText(QPointF(left, baseline), text);
}

// The cells whose painting may reach into area: those under it and, as a letter may stand out
// of its cell a little, their neighbours.
QRect CellsReaching(const QRect& area, const PreviewCells& cells) {
  // Works in cell units. For example, pixels 13..30 across give columns 1..2, widened to 0..3; a
  // widened row -1 is removed by the intersection with the grid.
  const QRect under(QPoint(area.left() / PreviewCellPitch, area.top() / PreviewCellPitch),
                    QPoint(area.right() / PreviewCellPitch, area.bottom() / PreviewCellPitch));
  return under.adjusted(-1, -1, 1, 1) & QRect(0, 0, cells.Columns(), cells.Rows());
}

}  // namespace

// Negative trim sizes become 0, so nothing is reserved or copied. Letters are stored row-major
// from the trim corner, matching Letter's row * columns_ + column index.
PreviewCells::PreviewCells(const Crossword& puzzle)
    : columns_(std::max(puzzle.TrimWidth, 0)),
      rows_(std::max(puzzle.TrimHeight, 0)),
      pairs_(puzzle.Pairs) {
  letters_.reserve(static_cast<std::size_t>(columns_) * rows_);
  for (int y = puzzle.TrimTop; y < puzzle.TrimTop + rows_; ++y) {
    for (int x = puzzle.TrimLeft; x < puzzle.TrimLeft + columns_; ++x) {
      letters_.push_back(puzzle.Grid.Letter(x, y));
    }
  }
}

QString PreviewCells::Text(int column, int row) const {
  return pairs_.CombinePairs(QString(QChar(Letter(column, row))), true);
}

QSize PreviewPictureSize(const PreviewCells& cells) {
  return {PictureExtent(cells.Columns()), PictureExtent(cells.Rows())};
}

void PaintPreview(QPainter& painter, const PreviewCells& cells, const QFont& baseFont,
                  const QPalette& palette, std::optional<QRect> area) {
  const QSize size = PreviewPictureSize(cells);
  // A caller's area is cut to the picture, and with no area the whole picture is used; an area
  // outside it paints nothing and leaves the painter untouched.
  const QRect shown = area.value_or(QRect(QPoint(0, 0), size)) & QRect(QPoint(0, 0), size);
  if (shown.isEmpty()) return;
  // save and restore wrap the clip, pen and font changes so the caller's painter state comes back
  // unchanged.
  painter.save();
  painter.setClipRect(shown, Qt::IntersectClip);
  const QFont smallFont = SmallFont(baseFont);
  const int letterOffset = TextTopOffset(baseFont, painter.device());
  const int pairOffset = TextTopOffset(smallFont, painter.device()) + 1;

  // Only the shown part is cleared, so painting a part leaves the rest of the device alone.
  painter.fillRect(shown, Qt::white);
  PaintGridLines(painter, cells, shown, palette.color(QPalette::Button));

  painter.setPen(Qt::black);
  const QColor shadow = palette.color(QPalette::Dark);
  // Neighbouring cells are visited too, so a letter that spills over is repainted whole. The clip
  // set above keeps it inside shown.
  const QRect reaching = CellsReaching(shown, cells);
  for (int column = reaching.left(); column <= reaching.right(); ++column) {
    for (int row = reaching.top(); row <= reaching.bottom(); ++row) {
      const int cellLeft = column * PreviewCellPitch;
      const int cellTop = row * PreviewCellPitch;
      if (cells.Letter(column, row) == 0) {
        // 11 by 11 pixels, leaving the cell's right and bottom line pixels in the button colour.
        painter.fillRect(cellLeft, cellTop, PreviewCellPitch - 1, PreviewCellPitch - 1, shadow);
        continue;
      }
      const QString text = cells.Text(column, row);
      // A single character uses the base font; a pair's two letters use the smaller font, one
      // pixel lower.
      if (text.size() < 2) {
        PaintCellText(painter, text, baseFont, letterOffset, cellLeft, cellTop);
      } else {
        PaintCellText(painter, text, smallFont, pairOffset, cellLeft, cellTop);
      }
    }
  }
  painter.restore();
}

}  // namespace vantrel
