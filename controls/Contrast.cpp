/*
 * Works out sRGB relative luminance and contrast ratios, and uses them to keep colours readable.
 * ReadableOn only changes a colour under a dark palette, and only when its contrast with the
 * background is below 4.5. It then mixes the colour towards white or black in 5% steps until the
 * contrast is enough.
 */
#include "controls/Contrast.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The sRGB transfer curve: a straight line near black, a power curve above it.
double LinearChannel(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  // Share 0 gives from and 1 gives to, rounded per channel; for example 100 towards 255 at 0.25
  // gives 100 + 155 × 0.25 = 138.75, which becomes 139.
  auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

}  // namespace

double RelativeLuminance(const QColor& color) {
  const QColor rgb = color.toRgb();
  // Green weighs most and blue least in how light a colour looks.
  return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
         0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // The 0.05 keeps black finite; white on black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
  return RelativeLuminance(palette.color(QPalette::WindowText)) >
         RelativeLuminance(palette.color(QPalette::Window));
}

QColor ReadableOn(const QColor& color, const QColor& background, const QPalette& palette) {
  if (!IsDarkPalette(palette) || ContrastRatio(color, background) >= kReadableContrast) {
    return color;
  }
  // Whichever of white or black contrasts more with the background.
  const QColor extreme =
      ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
          ? QColor(Qt::white)
          : QColor(Qt::black);
  // Twenty steps are fine enough that the result stays close to the colour it came from.
  for (int step = 1; step < 20; ++step) {
    // Step 1 mixes 5% of the extreme in, step 19 mixes 95%.
    const QColor mixed = Mix(color, extreme, step / 20.0);
    if (ContrastRatio(mixed, background) >= kReadableContrast) return mixed;
  }
  // If even the 95% mix is not readable, the pure extreme is used.
  return extreme;
}

}  // namespace vantrel
