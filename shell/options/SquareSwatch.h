#pragma once

#include <QColor>

class QWidget;

namespace vantrel {

// The grey that squares of this darkness (percent black) print in: each component
// ((100 - darkness) * 255) integer-divided by 100, so 25 gives 191 and 100 black.
QColor SquareDarknessColor(int darkness);

// Fills the swatch with that grey.
void PaintSwatch(QWidget& swatch, int darkness);

}  // namespace vantrel
