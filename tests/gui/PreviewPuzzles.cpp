#include "PreviewPuzzles.h"

namespace vantrel::testing {

Crossword FinishedPuzzle(int width, int height, const std::vector<WordPlacement>& placements,
                         const LetterPairs& pairs, bool rightToLeft) {
  Crossword puzzle;
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  puzzle.PuzzleRightToLeft = rightToLeft;
  for (const WordPlacement& placement : placements) {
    puzzle.Words.AppendEntry({placement.Word, QStringLiteral("Clue")});
  }
  RebuildWorkWords(puzzle, pairs);
  puzzle.Grid.MakeEmpty(width, height, puzzle.Words.WordCount());
  for (int index = 1; index <= puzzle.Words.WordCount(); ++index) {
    const WordPlacement& placement = placements[index - 1];
    puzzle.Grid.PlaceWord(puzzle.WorkWord(index).Word, index, placement.X, placement.Y,
                          placement.Direction);
  }
  FinishCrossword(puzzle);
  return puzzle;
}

Crossword RingPuzzle(int gridWidth, int gridHeight, int left, int top) {
  return FinishedPuzzle(gridWidth, gridHeight,
                        {{QStringLiteral("HELLO"), left, top, Across},
                         {QStringLiteral("HAPPY"), left, top, Down},
                         {QStringLiteral("OASIS"), left + 4, top, Down},
                         {QStringLiteral("YARDS"), left, top + 4, Across}});
}

Crossword CornerPuzzle(int across, int down) {
  return FinishedPuzzle(across, down,
                        {{QString(across, u'A'), 1, 1, Across}, {QString(down, u'A'), 1, 1, Down}});
}

}  // namespace vantrel::testing
