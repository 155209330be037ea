#include "PreviewPuzzles.h"

#include "PuzzleBuilder.h"

namespace vantrel::testing {

Crossword RingPuzzle(int gridWidth, int gridHeight, int left, int top) {
  return MakeFinishedPuzzle(gridWidth, gridHeight,
                            {{QStringLiteral("HELLO"), left, top, Across},
                             {QStringLiteral("HAPPY"), left, top, Down},
                             {QStringLiteral("OASIS"), left + 4, top, Down},
                             {QStringLiteral("YARDS"), left, top + 4, Across}});
}

Crossword CornerPuzzle(int across, int down) {
  return MakeFinishedPuzzle(
      across, down, {{QString(across, u'A'), 1, 1, Across}, {QString(down, u'A'), 1, 1, Down}});
}

}  // namespace vantrel::testing
