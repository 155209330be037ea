/*
 * Draws the About window's background and its two small icons in code, at the screen's device
 * pixel ratio. Each picture is made at its logical size times that ratio in device pixels and
 * tagged with the ratio, so painters work in logical units and the result stays sharp. The
 * background is a diagonal blue gradient band over white, with a fading grid corner and two lines
 * of text on it. The icons are laid out on a 16-by-16 unit grid scaled from their side.
 */
#include "shell/about/AboutArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

const QColor kDeepBlue(47, 93, 143);
const QColor kBandBlue(92, 138, 196);
const QColor kPaleBlue(197, 222, 252);
const QColor kIconBlue(49, 106, 197);

// Which squares of the band's grid corner are black, row by row.
constexpr const char* kGridRows[] = {"..#..", ".#...", "...#.", "#...."};

// Makes a transparent square whose device size is side times the ratio: with side 16 and ratio 2
// it holds 32 by 32 pixels but is painted in 16 logical ones.
QPixmap BlankPixmap(int side, qreal devicePixelRatio) {
  QPixmap pixmap(QSize(side, side) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void DrawGridCorner(QPainter& painter, QPointF topLeft, qreal cell) {
  painter.setPen(QPen(kDeepBlue.darker(130), 1));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      const bool black = kGridRows[row][column] == '#';
      // Columns 0 to 4 get alpha 90, 130, 170, 210 and 250, so even the last stays within 255.
      QColor fill = black ? QColor(28, 40, 60) : QColor(Qt::white);
      // The grid fades in from the left, so the name beside it stays the eye's first stop.
      fill.setAlpha(90 + column * 40);
      painter.setBrush(fill);
      painter.drawRect(QRectF(topLeft.x() + column * cell, topLeft.y() + row * cell, cell, cell));
    }
  }
}

}  // namespace

QImage AboutBackground(QSize size, int bandHeight, qreal devicePixelRatio) {
  QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient band(0, 0, size.width(), bandHeight);
  band.setColorAt(0, kDeepBlue);
  band.setColorAt(1, kBandBlue);
  painter.fillRect(QRect(0, 0, size.width(), bandHeight), band);

  // Five cells span the band's height. With bandHeight 84 a cell is 16.8, the grid's 5 columns end
  // half a cell from the right edge, and its 4 rows run from 8.4 to 75.6, inside the band.
  const qreal cell = bandHeight / 5.0;
  DrawGridCorner(painter, QPointF(size.width() - 5 * cell - cell / 2, cell / 2), cell);

  QFont name(QStringLiteral("Georgia"));
  // Integer division: bandHeight 84 gives a 25-pixel name and, below, a 14-pixel tagline; their
  // baselines fall at 43.68 and 67.2, both inside the band.
  name.setPixelSize(bandHeight * 3 / 10);
  name.setBold(true);
  painter.setFont(name);
  painter.setPen(Qt::white);
  painter.drawText(QPointF(20, bandHeight * 0.52), QStringLiteral("VantrelCrossword"));

  QFont tagline = name;
  tagline.setBold(false);
  tagline.setItalic(true);
  tagline.setPixelSize(bandHeight / 6);
  painter.setFont(tagline);
  painter.setPen(kPaleBlue);
  painter.drawText(QPointF(22, bandHeight * 0.8), QStringLiteral("Crosswords from your own words"));
  return image;
}

QPixmap UpdateIconPixmap(int side, qreal devicePixelRatio) {
  QPixmap pixmap = BlankPixmap(side, devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // One unit is a sixteenth of the side, so every coordinate below is placed on a 16-by-16 grid
  // whatever the size.
  const qreal unit = side / 16.0;
  const QRectF ring(3 * unit, 3 * unit, 10 * unit, 10 * unit);
  painter.setPen(QPen(kIconBlue, 1.8 * unit, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Two arcs, each ending in an arrow head, with gaps where the heads point.
  painter.drawArc(ring, 20 * 16, 140 * 16);
  // Angles are in sixteenths of a degree, counterclockwise from three o'clock. The arc above
  // covers 20 to 160 degrees and this one covers 200 to 340, which leaves 40-degree gaps on the
  // left and right.
  painter.drawArc(ring, 200 * 16, 140 * 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kIconBlue);
  // Both heads go into one path, so a single fill with the pen off draws them without outlines.
  QPainterPath heads;
  heads.addPolygon(QPolygonF({QPointF(10.5 * unit, 1.5 * unit), QPointF(14.5 * unit, 4.5 * unit),
                              QPointF(10 * unit, 6 * unit)}));
  heads.addPolygon(QPolygonF({QPointF(5.5 * unit, 14.5 * unit), QPointF(1.5 * unit, 11.5 * unit),
                              QPointF(6 * unit, 10 * unit)}));
  painter.drawPath(heads);
  return pixmap;
}

QPixmap CloseIconPixmap(int side, qreal devicePixelRatio) {
  QPixmap pixmap = BlankPixmap(side, devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = side / 16.0;
  // The outline is a darker shade of the fill, one unit wide; the white cross's two strokes run
  // corner to corner between 5.5 and 10.5 units.
  painter.setPen(QPen(kIconBlue.darker(120), unit));
  painter.setBrush(kIconBlue);
  painter.drawEllipse(QRectF(1 * unit, 1 * unit, 14 * unit, 14 * unit));
  painter.setPen(QPen(Qt::white, 1.8 * unit, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(5.5 * unit, 5.5 * unit), QPointF(10.5 * unit, 10.5 * unit));
  painter.drawLine(QPointF(10.5 * unit, 5.5 * unit), QPointF(5.5 * unit, 10.5 * unit));
  return pixmap;
}

}  // namespace vantrel
