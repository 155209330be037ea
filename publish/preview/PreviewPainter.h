#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "engine/LetterPairs.h"

class QFont;
class QPainter;
class QPalette;

namespace vantrel {

struct Crossword;

// The preview shows every cell at a fixed pitch; a cell's lines are its right and bottom pixels.
inline constexpr int PreviewCellPitch = 12;

// What the preview shows of a puzzle, kept apart from it: the letters of the used area and the
// letter pairs they stand for.
class PreviewCells {
 public:
  PreviewCells() = default;
  explicit PreviewCells(const Crossword& puzzle);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // 0 for a cell that is not part of a word; column and row count from 0.
  char16_t Letter(int column, int row) const {
    return letters_[static_cast<std::size_t>(row) * columns_ + column];
  }
  // The letter of a cell as shown: a letter pair as its two letters.
  QString Text(int column, int row) const;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<char16_t> letters_;
  LetterPairs pairs_;
};

// The preview picture of the puzzle's used area. From 20 cells on, a side is one pixel short,
// so that exactly 20 cells fill the preview frame.
QSize PreviewPictureSize(const PreviewCells& cells);

// Paints the part of the picture within area (all of it when none is given), with the picture's
// origin at the painter's (0, 0): white ground, grid lines in the palette's button colour, unused
// cells filled with its dark (shadow) colour, and each letter in black, centred in its cell. A
// cell standing for a letter pair the puzzle was made with shows both letters in a font three
// quarters of baseFont's size. Right-to-left puzzles are painted as stored. Any part looks
// exactly as it does in the whole picture.
void PaintPreview(QPainter& painter, const PreviewCells& cells, const QFont& baseFont,
                  const QPalette& palette, std::optional<QRect> area = std::nullopt);

}  // namespace vantrel
