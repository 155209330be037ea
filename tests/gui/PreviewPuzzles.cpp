/*
 * Builds the finished crosswords the preview tests draw. Each goes through MakeFinishedPuzzle from
 * a grid size and words, each given with its start column, start row and direction.
 */
#include "PreviewPuzzles.h"

#include <algorithm>
#include <vector>

#include "PuzzleBuilder.h"

namespace vantrel::testing {

// The words share their corner letters: HELLO's H starts HAPPY, its O starts OASIS, HAPPY's Y
// starts YARDS and OASIS's S ends it.
Crossword RingPuzzle(int gridWidth, int gridHeight, int left, int top) {
  return MakeFinishedPuzzle(gridWidth, gridHeight,
                            {{QStringLiteral("HELLO"), left, top, Across},
                             {QStringLiteral("HAPPY"), left, top, Down},
                             {QStringLiteral("OASIS"), left + 4, top, Down},
                             {QStringLiteral("YARDS"), left, top + 4, Across}});
}

Crossword CornerPuzzle(int across, int down) {
  // Both words are all A, so they agree at the shared top-left cell whatever their lengths.
  return MakeFinishedPuzzle(
      across, down, {{QString(across, u'A'), 1, 1, Across}, {QString(down, u'A'), 1, 1, Down}});
}

Crossword SamplerPuzzle() {
  LetterPairs pairs;
  pairs.ParseCombineSetting(QStringLiteral("IJ"));
  return MakeFinishedPuzzle(25, 22,
                            {{QStringLiteral("WAXWORKS MUSEUM"), 1, 1, Across},
                             {QStringLiteral("MIJNWERKER"), 10, 3, Down},
                             {QStringLiteral("QUIZMASTER"), 12, 5, Across},
                             {QStringLiteral("JUGGLING"), 25, 2, Down},
                             {QStringLiteral("FOXGLOVE"), 3, 14, Across},
                             {QStringLiteral("HYMN"), 18, 22, Across},
                             {QStringLiteral("ZIGZAG"), 1, 16, Down}},
                            pairs);
}

Crossword LargePuzzle(int size, int wordCount) {
  constexpr int kLength = 9;
  // A word takes nine cells and a gap, so a row holds size / 10 words, at least one. Rows are
  // spread evenly, at least two apart, leaving a blank row between. For 1000 and 5000: 100 per
  // row, 50 rows, one every 20 cells.
  const int wordsPerRow = std::max(1, size / (kLength + 1));
  const int rows = (wordCount + wordsPerRow - 1) / wordsPerRow;
  const int rowStep = std::max(2, size / std::max(1, rows));
  std::vector<TestWord> words;
  for (int i = 0; i < wordCount; ++i) {
    QString word;
    // Letters come from the word and letter index alone, so the puzzle is the same on every run.
    for (int k = 0; k < kLength; ++k) word.append(QChar(u'A' + (i * 7 + k * 11) % 26));
    words.emplace_back(word, (i % wordsPerRow) * (kLength + 1) + 1, (i / wordsPerRow) * rowStep + 1,
                       Across);
  }
  return MakeFinishedPuzzle(size, size, words);
}

}  // namespace vantrel::testing
