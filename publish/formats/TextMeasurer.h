#pragma once

#include <QString>

namespace vantrel {

// Text widths for placing text in a picture. The program measures with the fonts of the
// screen; tools without a window estimate.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // The width of text set in a font whose em is emHeight units high, in the same units.
  virtual double TextWidth(const QString& text, int emHeight) const = 0;
};

// Every character 11/20 of an em wide, about the width of a digit or a capital in the plain
// sans-serif faces a grid is set in. Deterministic, so pictures made without a screen are
// reproducible.
class EstimatedTextMeasurer : public TextMeasurer {
 public:
  double TextWidth(const QString& text, int emHeight) const override {
    return static_cast<double>(text.size()) * emHeight * 11 / 20;
  }
};

}  // namespace vantrel
