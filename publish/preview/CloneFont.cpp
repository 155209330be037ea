#include "publish/preview/CloneFont.h"

namespace vantrel {

QFont CloneFont(const QFont& font) {
  QFont clone;
  clone.setBold(font.bold());
  clone.setItalic(font.italic());
  clone.setFamily(font.family());
  if (font.pointSizeF() > 0) {
    clone.setPointSizeF(font.pointSizeF());
  } else {
    clone.setPixelSize(font.pixelSize());
  }
  clone.setStrikeOut(font.strikeOut());
  clone.setUnderline(font.underline());
  // After bold, so that a weight between the named ones survives.
  clone.setWeight(font.weight());
  return clone;
}

}  // namespace vantrel
