/*
 * Builds and caches one opaque copy of the tab icon strip: pixels of the mask colour become
 * transparent, then the strip is painted over a fill of the background colour.
 */
#include "controls/TabIcons.h"

#include <QPainter>

namespace vantrel {

const QImage& TabIcons::On(const QImage& strip, QColor mask, QColor background) {
  // The same strip contents (by cache key), mask and background return the earlier copy without
  // rebuilding it.
  if (strip.cacheKey() == stripKey_ && mask == mask_ && background == background_) return copy_;
  stripKey_ = strip.cacheKey();
  mask_ = mask;
  background_ = background;
  if (strip.isNull()) {
    copy_ = QImage();
    return copy_;
  }

  QImage icons = strip.convertToFormat(QImage::Format_ARGB32);
  const QRgb maskPixel = mask.rgb();
  for (int y = 0; y < icons.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(icons.scanLine(y));
    for (int x = 0; x < icons.width(); ++x) {
      // Only pixels exactly equal to the opaque mask colour match; near shades stay.
      if (line[x] == maskPixel) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  copy_ = QImage(icons.size(), QImage::Format_ARGB32_Premultiplied);
  copy_.setDevicePixelRatio(strip.devicePixelRatio());
  copy_.fill(background);
  QPainter painter(&copy_);
  painter.drawImage(QPoint(0, 0), icons);
  return copy_;
}

}  // namespace vantrel
