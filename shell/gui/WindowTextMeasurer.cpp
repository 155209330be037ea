/*
 * Gives TextMeasurer pixel widths from Qt's font metrics, using a copy of the stored font.
 */
#include "shell/gui/WindowTextMeasurer.h"

#include <QFontMetricsF>

namespace vantrel {

double WindowTextMeasurer::TextWidth(const QString& text, int emHeight) const {
  // A zero or negative em height measures 0 and never reaches setPixelSize.
  if (emHeight <= 0) return 0;
  QFont font = font_;
  font.setPixelSize(emHeight);
  return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace vantrel
