/*
 * Works out which cells take part in the grey band drawn around the letter cells, and turns that
 * into rectangles to draw. BuildSkeleton sizes a Skeleton one cell wider than the used area on
 * every side. It marks each used square and flags the matching side or corner of each of its eight
 * neighbours. It then settles every cell, clearing letter cells and dropping corners that an edge
 * already covers. SkeletonParts walks the settled cells and emits one rectangle per remaining
 * flag. Cells are stored column by column.
 */
#include "publish/formats/Skeleton.h"

#include <algorithm>

#include "engine/Crossword.h"
#include "publish/formats/GridSquares.h"

namespace vantrel {
namespace {

// Every neighbour index must lie inside the skeleton; the one-cell ring that BuildSkeleton adds
// guarantees this for any square of the used area. The cell to the left gets EdgeRight because its
// right side borders this letter.
void MarkNeighbours(Skeleton& skeleton, int x, int y) {
  skeleton.At(x, y).Letter = true;
  skeleton.At(x - 1, y).EdgeRight = true;
  skeleton.At(x + 1, y).EdgeLeft = true;
  skeleton.At(x, y - 1).EdgeBottom = true;
  skeleton.At(x, y + 1).EdgeTop = true;
  skeleton.At(x - 1, y - 1).CornerBottomRight = true;
  skeleton.At(x + 1, y - 1).CornerBottomLeft = true;
  skeleton.At(x - 1, y + 1).CornerTopRight = true;
  skeleton.At(x + 1, y + 1).CornerTopLeft = true;
}

// An edge strip already covers the corners at its ends; a letter cell draws no band at all.
void Settle(SkeletonCell& cell) {
  if (cell.Letter) {
    // Neighbouring letters may have set edge flags here, so the cell is reset wholesale.
    cell = SkeletonCell{};
    cell.Letter = true;
    return;
  }
  if (cell.EdgeLeft) cell.CornerTopLeft = cell.CornerBottomLeft = false;
  if (cell.EdgeRight) cell.CornerTopRight = cell.CornerBottomRight = false;
  if (cell.EdgeTop) cell.CornerTopLeft = cell.CornerTopRight = false;
  if (cell.EdgeBottom) cell.CornerBottomLeft = cell.CornerBottomRight = false;
  // A non-letter cell with letters on all four sides is filled completely; its four edges stay set
  // as well.
  cell.Fill = cell.EdgeLeft && cell.EdgeRight && cell.EdgeTop && cell.EdgeBottom;
}

}  // namespace

// The max(0, ...) keeps an inverted range as an empty skeleton rather than a negative size.
Skeleton::Skeleton(int left, int top, int right, int bottom)
    : left_(left),
      top_(top),
      width_(std::max(0, right - left + 1)),
      height_(std::max(0, bottom - top + 1)),
      cells_(static_cast<std::size_t>(width_) * height_) {}

Skeleton BuildSkeleton(const Crossword& puzzle) {
  // The extra cell on each side is the ring where the band along the outer edge lies.
  Skeleton skeleton(puzzle.TrimLeft - 1, puzzle.TrimTop - 1, puzzle.TrimRight + 1,
                    puzzle.TrimBottom + 1);
  ForEachTrimmedCell(puzzle, [&](int x, int y) {
    if (!IsUnusedSquare(puzzle, x, y)) MarkNeighbours(skeleton, x, y);
  });
  for (int x = skeleton.Left(); x <= skeleton.Right(); ++x) {
    for (int y = skeleton.Top(); y <= skeleton.Bottom(); ++y) Settle(skeleton.At(x, y));
  }
  return skeleton;
}

std::vector<SkeletonPart> SkeletonParts(const Skeleton& skeleton, int cellSize, int bandWidth) {
  const int c = cellSize;
  const int m = bandWidth;
  std::vector<SkeletonPart> parts;
  for (int x = skeleton.Left(); x <= skeleton.Right(); ++x) {
    for (int y = skeleton.Top(); y <= skeleton.Bottom(); ++y) {
      const SkeletonCell& cell = skeleton.At(x, y);
      if (cell.Letter) continue;
      // The rectangle is recorded with the cell's own coordinates and offsets inside the cell.
      const auto add = [&](bool flag, int left, int top, int width, int height) {
        if (flag) parts.push_back({x, y, left, top, width, height});
      };
      add(cell.Fill, 0, 0, c, c);
      add(cell.EdgeLeft, 0, 0, m, c);
      add(cell.EdgeTop, 0, 0, c, m);
      // With cellSize 100 and bandWidth 15 the right edge starts at 85 and is 15 wide.
      add(cell.EdgeRight, c - m, 0, m, c);
      add(cell.EdgeBottom, 0, c - m, c, m);
      add(cell.CornerTopLeft, 0, 0, m, m);
      add(cell.CornerTopRight, c - m, 0, m, m);
      add(cell.CornerBottomLeft, 0, c - m, m, m);
      add(cell.CornerBottomRight, c - m, c - m, m, m);
    }
  }
  return parts;
}

}  // namespace vantrel
