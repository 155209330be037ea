/*
 * Turns a darkness percentage into the grey squares print in and fills a swatch widget's
 * background with it; autoFillBackground makes Qt paint that Window colour.
 */
#include "shell/options/SquareSwatch.h"

#include <QWidget>

namespace vantrel {

QColor SquareDarknessColor(int darkness) {
  const int grey = (100 - darkness) * 255 / 100;
  return QColor(grey, grey, grey);
}

void PaintSwatch(QWidget& swatch, int darkness) {
  QPalette palette = swatch.palette();
  palette.setColor(QPalette::Window, SquareDarknessColor(darkness));
  swatch.setPalette(palette);
  swatch.setAutoFillBackground(true);
}

}  // namespace vantrel
