#pragma once

#include <QFont>

#include "publish/formats/TextMeasurer.h"

namespace vantrel {

// Measures text in the face of the window's own font, scaled to the em height asked for, as
// the grid pictures place their numbers and letters.
class WindowTextMeasurer : public TextMeasurer {
 public:
  explicit WindowTextMeasurer(const QFont& windowFont) : font_(windowFont) {}

  double TextWidth(const QString& text, int emHeight) const override;

 private:
  QFont font_;
};

}  // namespace vantrel
