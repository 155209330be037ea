#include "GridImagePuzzles.h"

#include <vector>

namespace vantrel::testing {
namespace {

struct Word {
  QString Text;
  int X;
  int Y;
  int Direction;
};

// The picture tests need no clues, and no letter pairs (pictures of pairs use the small pair
// puzzle of TestPuzzles.h).
Crossword FinishedSquare(int size, const std::vector<Word>& words) {
  Crossword puzzle;
  puzzle.CrosswordTitle = QStringLiteral("Grid picture");
  puzzle.GridWidth = size;
  puzzle.GridHeight = size;
  for (const Word& word : words) puzzle.Words.AppendEntry({word.Text, QString()});
  RebuildWorkWords(puzzle, LetterPairs());
  puzzle.Grid.MakeEmpty(size, size, puzzle.Words.WordCount());
  for (int index = 1; index <= static_cast<int>(words.size()); ++index) {
    const Word& word = words[index - 1];
    puzzle.Grid.PlaceWord(word.Text, index, word.X, word.Y, word.Direction);
  }
  FinishCrossword(puzzle);
  return puzzle;
}

}  // namespace

Crossword FramePuzzle() {
  return FinishedSquare(5, {{QStringLiteral("HEART"), 1, 1, Across},
                            {QStringLiteral("HALVE"), 1, 1, Down},
                            {QStringLiteral("ARMOR"), 3, 1, Down},
                            {QStringLiteral("TENET"), 5, 1, Down},
                            {QStringLiteral("LEMON"), 1, 3, Across},
                            {QStringLiteral("EGRET"), 1, 5, Across}});
}

Crossword MakerPuzzle() {
  return FinishedSquare(15, {{QStringLiteral("CROSSWORD MAKER"), 1, 1, Across},
                             {QStringLiteral("OAK"), 3, 1, Down},
                             {QStringLiteral("CHARACTERISTICS"), 1, 1, Down},
                             {QStringLiteral("REPRESENTATIVES"), 15, 1, Down},
                             {QStringLiteral("SQUEAMISHNESSES"), 1, 15, Across}});
}

Crossword CafePuzzle() {
  return FinishedSquare(
      4, {{QStringLiteral("CAFÉ"), 1, 1, Across}, {QStringLiteral("ÉTÉ"), 4, 1, Down}});
}

}  // namespace vantrel::testing
