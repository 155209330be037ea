#pragma once

#include <QSize>

class QFont;
class QPainter;
class QPalette;

namespace vantrel {

struct Crossword;

// The preview shows every cell at a fixed pitch; a cell's lines are its right and bottom pixels.
inline constexpr int PreviewCellPitch = 12;

// The preview picture of the puzzle's used area. From 20 cells on, a side is one pixel short,
// so that exactly 20 cells fill the preview frame.
QSize PreviewPictureSize(const Crossword& puzzle);

// Paints the used area with its origin at the painter's (0, 0): white ground, grid lines in
// the palette's button colour, unused cells filled with its dark (shadow) colour, and each
// letter in black, centred in its cell. A cell standing for a letter pair the puzzle was made
// with shows both letters in a font three quarters of baseFont's size. Right-to-left puzzles are
// painted as stored.
void PaintPreview(QPainter& painter, const Crossword& puzzle, const QFont& baseFont,
                  const QPalette& palette);

}  // namespace vantrel
