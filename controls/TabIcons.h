#pragma once

#include <QColor>
#include <QImage>

namespace vantrel {

// The tab strip's icons as they are drawn on one background: every pixel of the mask colour, and
// any transparency in the strip, shows the background instead. Kept until the strip, the mask or
// the background changes.
class TabIcons {
 public:
  // The strip on the background; a null image when there is no strip.
  const QImage& On(const QImage& strip, QColor mask, QColor background);

 private:
  qint64 stripKey_ = 0;
  QColor mask_;
  QColor background_;
  QImage copy_;
};

}  // namespace vantrel
