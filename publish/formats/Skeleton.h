#pragma once

#include <vector>

namespace vantrel {

struct Crossword;

// How one cell takes part in the band drawn around the letter cells.
struct SkeletonCell {
  bool Letter = false;
  bool Fill = false;  // a non-letter cell enclosed by letter cells on all four sides
  bool EdgeTop = false;
  bool EdgeRight = false;
  bool EdgeBottom = false;
  bool EdgeLeft = false;
  bool CornerTopLeft = false;  // a letter cell touches this corner only diagonally
  bool CornerTopRight = false;
  bool CornerBottomLeft = false;
  bool CornerBottomRight = false;
};

// The skeleton over the extended area: the used area and the ring of cells around it, which is
// where the band along the grid's outer edge lies.
class Skeleton {
 public:
  Skeleton(int left, int top, int right, int bottom);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Right() const { return left_ + width_ - 1; }
  int Bottom() const { return top_ + height_ - 1; }

  SkeletonCell& At(int x, int y) { return cells_[Index(x, y)]; }
  const SkeletonCell& At(int x, int y) const { return cells_[Index(x, y)]; }

 private:
  int Index(int x, int y) const { return (x - left_) * height_ + (y - top_); }

  int left_;
  int top_;
  int width_;
  int height_;
  std::vector<SkeletonCell> cells_;
};

// Marks the squares of the used area in use (occupancy neither empty nor blocked) and, around
// them, where the band goes; the printed grid and both grid pictures draw from it.
Skeleton BuildSkeleton(const Crossword& puzzle);

// One filled rectangle of the band, in a cell whose top-left corner is the origin, y growing
// downward.
struct SkeletonPart {
  int X = 0;  // the cell
  int Y = 0;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  friend bool operator==(const SkeletonPart&, const SkeletonPart&) = default;
};

// The band's rectangles for cells of cellSize with a band bandWidth wide, in drawing order:
// the extended area column by column, and in each non-letter cell its fill, edges (left, top,
// right, bottom) and corners (top left, top right, bottom left, bottom right).
std::vector<SkeletonPart> SkeletonParts(const Skeleton& skeleton, int cellSize, int bandWidth);

}  // namespace vantrel
