#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "GridImagePuzzles.h"
#include "engine/Crossword.h"
#include "publish/formats/Skeleton.h"

namespace vantrel {

void PrintTo(const SkeletonPart& p, std::ostream* out) {
  *out << "cell " << p.X << "," << p.Y << " rect " << p.Left << "," << p.Top << " " << p.Width
       << "x" << p.Height;
}

namespace {

using testing::FramePuzzle;
using testing::MakerPuzzle;

// The flags of a cell as words, so a failure shows which ones differ.
QString Flags(const SkeletonCell& cell) {
  QStringList flags;
  const auto add = [&](bool flag, const char* name) {
    if (flag) flags.append(QString::fromLatin1(name));
  };
  add(cell.Letter, "Letter");
  add(cell.Fill, "Fill");
  add(cell.EdgeTop, "EdgeTop");
  add(cell.EdgeRight, "EdgeRight");
  add(cell.EdgeBottom, "EdgeBottom");
  add(cell.EdgeLeft, "EdgeLeft");
  add(cell.CornerTopLeft, "CornerTopLeft");
  add(cell.CornerTopRight, "CornerTopRight");
  add(cell.CornerBottomLeft, "CornerBottomLeft");
  add(cell.CornerBottomRight, "CornerBottomRight");
  return flags.join(u' ');
}

struct CellCase {
  const char* Puzzle;
  std::function<Crossword()> Make;
  int X;
  int Y;
  const char* Expected;
};

TEST(BuildSkeleton, FlagsCellsByTheirLetterNeighbours) {
  const CellCase cases[] = {
      {"frame", FramePuzzle, 1, 1, "Letter"},
      // Enclosed on all four sides: filled, and the edges already cover the corners.
      {"frame", FramePuzzle, 2, 2, "Fill EdgeTop EdgeRight EdgeBottom EdgeLeft"},
      {"frame", FramePuzzle, 4, 4, "Fill EdgeTop EdgeRight EdgeBottom EdgeLeft"},
      // The ring around the used area carries the outer band.
      {"frame", FramePuzzle, 0, 0, "CornerBottomRight"},
      {"frame", FramePuzzle, 3, 0, "EdgeBottom"},
      {"frame", FramePuzzle, 6, 2, "EdgeLeft"},
      {"frame", FramePuzzle, 6, 6, "CornerTopLeft"},
      {"frame", FramePuzzle, 0, 6, "CornerTopRight"},
      // Beside the top word and the down word CHARACTERISTICS, between A and K of OAK's column.
      {"maker", MakerPuzzle, 2, 2, "EdgeTop EdgeRight EdgeLeft"},
      {"maker", MakerPuzzle, 2, 4, "EdgeLeft CornerTopRight"},
      // The blocked cell after OAK is an unused square.
      {"maker", MakerPuzzle, 3, 4, "EdgeTop"},
      // Touches K only at its corner.
      {"maker", MakerPuzzle, 4, 4, "CornerTopLeft"},
      {"maker", MakerPuzzle, 8, 8, ""},
      // The space of CROSSWORD MAKER is a letter cell.
      {"maker", MakerPuzzle, 10, 1, "Letter"},
      {"maker", MakerPuzzle, 10, 2, "EdgeTop"},
  };
  for (const CellCase& c : cases) {
    const Skeleton skeleton = BuildSkeleton(c.Make());
    EXPECT_EQ(Flags(skeleton.At(c.X, c.Y)), QString::fromLatin1(c.Expected))
        << c.Puzzle << " cell " << c.X << ", " << c.Y;
  }
}

TEST(BuildSkeleton, CoversTheUsedAreaAndTheRingAroundIt) {
  const Skeleton skeleton = BuildSkeleton(MakerPuzzle());
  EXPECT_EQ(skeleton.Left(), 0);
  EXPECT_EQ(skeleton.Top(), 0);
  EXPECT_EQ(skeleton.Right(), 16);
  EXPECT_EQ(skeleton.Bottom(), 16);
}

TEST(SkeletonParts, DrawsColumnByColumnFillThenEdgesThenCorners) {
  const std::vector<SkeletonPart> parts = SkeletonParts(BuildSkeleton(FramePuzzle()), 100, 15);
  // Ring: 5 edge strips on each side and 4 corners; 4 enclosed squares of 5 parts each.
  ASSERT_EQ(parts.size(), 44u);
  const std::vector<SkeletonPart> firstColumns = {
      {0, 0, 85, 85, 15, 15}, {0, 1, 85, 0, 15, 100}, {0, 2, 85, 0, 15, 100},
      {0, 3, 85, 0, 15, 100}, {0, 4, 85, 0, 15, 100}, {0, 5, 85, 0, 15, 100},
      {0, 6, 85, 0, 15, 15},  {1, 0, 0, 85, 100, 15}, {1, 6, 0, 0, 100, 15},
      {2, 0, 0, 85, 100, 15}, {2, 2, 0, 0, 100, 100}, {2, 2, 0, 0, 15, 100},
      {2, 2, 0, 0, 100, 15},  {2, 2, 85, 0, 15, 100}, {2, 2, 0, 85, 100, 15},
  };
  EXPECT_EQ(std::vector<SkeletonPart>(parts.begin(), parts.begin() + firstColumns.size()),
            firstColumns);
}

}  // namespace
}  // namespace vantrel
