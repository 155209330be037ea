/*
 * Builds a finished puzzle from hand-placed words. The words are appended with their clues, and
 * their working forms are rebuilt with the letter pairs. They are then placed in an empty grid
 * sized for the word count, and FinishCrossword runs as it would after generation.
 */
#include "PuzzleBuilder.h"

namespace vantrel::testing {

Crossword MakeFinishedPuzzle(int width, int height, const std::vector<TestWord>& words,
                             const LetterPairs& pairs, bool rightToLeft) {
  Crossword puzzle;
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  puzzle.PuzzleRightToLeft = rightToLeft;
  puzzle.Pairs = pairs;
  for (const TestWord& word : words) puzzle.Words.AppendEntry({word.Word, word.Clue});
  RebuildWorkWords(puzzle, puzzle.Pairs);
  puzzle.Grid.MakeEmpty(width, height, puzzle.Words.WordCount());
  for (int index = 1; index <= puzzle.Words.WordCount(); ++index) {
    // Word indices start at 1, so word i comes from words[i - 1]; an X of 0 leaves that word
    // unplaced.
    const TestWord& word = words[index - 1];
    if (word.X == 0) continue;
    puzzle.Grid.PlaceWord(puzzle.WorkWord(index).Word, index, word.X, word.Y, word.Direction);
  }
  FinishCrossword(puzzle);
  return puzzle;
}

}  // namespace vantrel::testing
