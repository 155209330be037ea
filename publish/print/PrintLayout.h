#pragma once

#include "platform/PrintSurface.h"

namespace vantrel {

struct Crossword;
struct PublishOptions;

// Where a printed job puts things, in twips from the printable area's corner: the margins, the
// grid's cells and the sizes of what goes in them.
struct PrintLayout {
  static constexpr int Left = 1080;     // 0.75 in
  static constexpr int GridTop = 1800;  // 1.25 in
  int PaperWidth = 0;
  int PaperHeight = 0;
  int Bottom = 0;  // 0.75 in above the paper's bottom edge
  int Cell = 0;
  int Strip = 0;              // the band around the letter cells
  int NumberOffset = 0;       // from the cell's top and side to its number
  double NumberFontSize = 0;  // points
  double LetterFontSize = 0;  // points
  int LetterDrop = 0;         // from the cell's top to its letter
  PrintColor Grey = 0;        // unused squares and the band

  int CellLeft(int x, int trimLeft) const { return (x - trimLeft) * Cell + Left; }
  int CellTop(int y, int trimTop) const { return (y - trimTop) * Cell + GridTop; }
};

// The cell is as large as "Box size" allows, but the used area must fit the paper inside a
// 0.75 in margin at the sides and 1.25 in above and 0.75 in below; the grey comes from "Square
// darkness".
PrintLayout MakePrintLayout(const Crossword& puzzle, const PublishOptions& options,
                            double paperWidth, double paperHeight);

}  // namespace vantrel
