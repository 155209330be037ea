#pragma once

#include <QColor>
#include <QPalette>

namespace vantrel {

// The contrast text needs against its background to be read with ease (the ratio the web's
// accessibility guidelines ask of ordinary text).
inline constexpr double kReadableContrast = 4.5;

// Relative luminance, from 0 for black to 1 for white.
double RelativeLuminance(const QColor& color);

// From 1 (no contrast) to 21 (black on white), whichever of the two is lighter.
double ContrastRatio(const QColor& first, const QColor& second);

// A dark theme: its window text is lighter than its windows.
bool IsDarkPalette(const QPalette& palette);

// The program's own colours were chosen for light themes, and there they stay exactly as they
// are. Under a dark palette a colour that is hard to read on its background is moved towards
// white or black, whichever the background stands further from, just far enough to be read.
QColor ReadableOn(const QColor& color, const QColor& background, const QPalette& palette);

}  // namespace vantrel
