/*
 * Draws the program's pictures with QPainter instead of loading them. The icon is a blue gradient
 * tile with a three-by-three grid, rendered at several sizes into one QIcon. The header band is a
 * left-to-right gradient with a fading staircase of squares near its right edge, painted at the
 * screen's pixel ratio. HeaderTextGround gives the gradient colour that the main window uses to
 * pick readable caption colours.
 */
#include "shell/gui/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace vantrel {

namespace {

const QColor kDeepBlue(62, 110, 162);
const QColor kBarBlue(136, 168, 222);
const QColor kPaleBlue(197, 222, 252);
// The header fades from the first to the second across the caption, then to pale blue.
const QColor kHeaderLeft(250, 252, 255);
const QColor kHeaderMiddle(236, 243, 252);

// Which squares of the icon's 3 x 3 grid are filled in.
constexpr std::array<bool, 9> kIconBlackSquares{false, false, true,   //
                                                false, true,  false,  //
                                                false, false, false};

// Everything is measured in sixteenths of the side. At side 16 a unit is 1 px, the corners round
// by 3 px, and the grid's cells are 4 px, spanning from 2 to 14 px, which leaves a 2 px margin on
// every side.
QPixmap IconPixmap(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = side / 16.0;
  QLinearGradient tile(0, 0, side, side);
  tile.setColorAt(0, kBarBlue);
  tile.setColorAt(1, kDeepBlue);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(0, 0, side, side), 3 * unit, 3 * unit);

  const qreal gridLeft = 2 * unit;
  const qreal cell = 4 * unit;
  // The pen is at least 1 px wide, so the grid lines stay visible at the small sizes, where half a
  // unit would be under a pixel.
  painter.setPen(QPen(kDeepBlue.darker(160), std::max(1.0, unit / 2)));
  for (int i = 0; i < 9; ++i) {
    // i % 3 gives the column and i / 3 the row, reading kIconBlackSquares row by row.
    const QRectF square(gridLeft + (i % 3) * cell, gridLeft + (i / 3) * cell, cell, cell);
    painter.setBrush(kIconBlackSquares[i] ? QColor(32, 40, 56) : QColor(Qt::white));
    painter.drawRect(square);
  }
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  // Several drawn sizes let QIcon pick a sharp one for each use rather than scaling a single
  // bitmap.
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(IconPixmap(side));
  return icon;
}

QPixmap HeaderImage(QSize size, qreal devicePixelRatio) {
  // The pixmap is allocated in device pixels, and setting the ratio lets all painting below use
  // logical coordinates.
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, size.width(), 0);
  ground.setColorAt(0, kHeaderLeft);
  ground.setColorAt(0.55, kHeaderMiddle);
  ground.setColorAt(1, kPaleBlue);
  painter.fillRect(QRect(QPoint(0, 0), size), ground);

  // A staircase of grid squares growing more solid towards the right edge.
  const int cell = 14;
  const int columns = 8;
  // Eight 14 px columns end 10 px short of the right edge. At a width of 500 the staircase starts
  // at 500 - 112 - 10 = 378.
  const int left = size.width() - columns * cell - 10;
  for (int column = 0; column < columns; ++column) {
    // Rows continue while a row's top offset is still inside the height; the last row's square may
    // extend past the bottom and is cut off by the pixmap.
    for (int row = 0; row * cell < size.height(); ++row) {
      // Cells where column + row is a multiple of 3 are left out, except in the last column, which
      // is always complete.
      if ((column + row) % 3 == 0 && column < columns - 1) continue;
      // Opacity rises by 22 per column, from 30 at the left to 184 in column 7, giving the fade
      // towards the right.
      const int alpha = 30 + column * 22;
      const QRect square(left + column * cell, 4 + row * cell, cell - 2, cell - 2);
      // A fixed arithmetic pattern picks which squares are dark, so every repaint draws the same
      // picture.
      const bool dark = (column * 7 + row * 3) % 5 == 0;
      QColor fill = dark ? kDeepBlue : QColor(Qt::white);
      fill.setAlpha(alpha);
      QColor edge = kDeepBlue;
      edge.setAlpha(alpha);
      painter.setPen(edge);
      painter.setBrush(fill);
      painter.drawRect(square);
    }
  }
  return pixmap;
}

QColor HeaderTextGround() {
  // The darker end of the caption's stretch: text readable there is readable all along.
  return kHeaderMiddle;
}

}  // namespace vantrel
