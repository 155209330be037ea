/*
 * Draws the helper's picture with QPainter: a two-tone box outlined in brown, with an outlined
 * blue arrow pointing down into its lid.
 */
#include "updatespawn/SpawnLogo.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

QPixmap SpawnLogoPixmap(int side, qreal devicePixelRatio) {
  QPixmap pixmap(QSize(side, side) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Coordinates below are on a 48-unit grid. Scaling by side/48 fits them to any size: side 32
  // scales by 2/3. The pixmap is side×ratio pixels, so it stays sharp on dense screens.
  painter.scale(side / 48.0, side / 48.0);

  const QColor cardboard(0xd9, 0xa4, 0x5b);
  const QColor edge(0x7a, 0x52, 0x1f);
  painter.setPen(QPen(edge, 1.5));
  painter.setBrush(cardboard);
  painter.drawRect(QRectF(8, 22, 32, 20));
  painter.setBrush(cardboard.lighter(115));
  painter.drawPolygon(QPolygonF{{8, 22}, {14, 16}, {34, 16}, {40, 22}});

  QPainterPath arrow;
  arrow.moveTo(20, 2);
  arrow.lineTo(28, 2);
  arrow.lineTo(28, 14);
  arrow.lineTo(34, 14);
  arrow.lineTo(24, 26);
  arrow.lineTo(14, 14);
  arrow.lineTo(20, 14);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(0x1d, 0x4e, 0x89), 1.5));
  painter.setBrush(QColor(0x3a, 0x86, 0xd4));
  painter.drawPath(arrow);
  return pixmap;
}

}  // namespace vantrel
