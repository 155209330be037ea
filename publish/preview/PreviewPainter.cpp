#include "publish/preview/PreviewPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include "engine/Crossword.h"
#include "publish/preview/CloneFont.h"

namespace vantrel {

namespace {

// The middle pixel of a cell's 11-pixel interior.
constexpr int CellCentre = (PreviewCellPitch - 2) / 2;

int PictureExtent(int cells) {
  if (cells <= 0) return 0;
  return cells * PreviewCellPitch - (cells >= 20 ? 1 : 0);
}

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
  return (PreviewCellPitch - qRound(QFontMetricsF(font, device).height())) / 2;
}

void PaintGridLines(QPainter& painter, QSize size, int cellsAcross, int cellsDown,
                    const QColor& colour) {
  for (int i = 1; i <= cellsAcross; ++i) {
    painter.fillRect(PreviewCellPitch * i - 1, 0, 1, size.height(), colour);
  }
  for (int j = 1; j <= cellsDown; ++j) {
    painter.fillRect(0, PreviewCellPitch * j - 1, size.width(), 1, colour);
  }
}

void PaintCellText(QPainter& painter, const QString& text, const QFont& font, int offset,
                   int cellLeft, int cellTop) {
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const int width = qRound(metrics.horizontalAdvance(text));
  const int left = cellLeft + CellCentre - width / 2;
  const qreal baseline = cellTop + offset + metrics.ascent();
  painter.drawText(QPointF(left, baseline), text);
}

}  // namespace

QSize PreviewPictureSize(const Crossword& puzzle) {
  return {PictureExtent(puzzle.TrimWidth), PictureExtent(puzzle.TrimHeight)};
}

void PaintPreview(QPainter& painter, const Crossword& puzzle, const QFont& baseFont,
                  const QPalette& palette) {
  const QSize size = PreviewPictureSize(puzzle);
  if (size.isEmpty()) return;
  painter.save();
  const QFont smallFont = SmallFont(baseFont);
  const int letterOffset = TextTopOffset(baseFont, painter.device());
  const int pairOffset = TextTopOffset(smallFont, painter.device()) + 1;

  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  PaintGridLines(painter, size, puzzle.TrimWidth, puzzle.TrimHeight,
                 palette.color(QPalette::Button));

  painter.setPen(Qt::black);
  const QColor shadow = palette.color(QPalette::Dark);
  for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
    for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) {
      const int cellLeft = (x - puzzle.TrimLeft) * PreviewCellPitch;
      const int cellTop = (y - puzzle.TrimTop) * PreviewCellPitch;
      const char16_t letter = puzzle.Grid.Letter(x, y);
      if (letter == 0) {
        painter.fillRect(cellLeft, cellTop, PreviewCellPitch - 1, PreviewCellPitch - 1, shadow);
        continue;
      }
      const QString text = puzzle.Pairs.CombinePairs(QString(QChar(letter)), true);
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
