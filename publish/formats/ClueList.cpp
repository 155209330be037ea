/*
 * Lists each direction's word starts by walking the clue numbers from 1 upward, and joins the two
 * lists, across then down, for the web pages.
 */
#include "publish/formats/ClueList.h"

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"

namespace vantrel {

std::vector<NumberedClue> CluesInDirection(const Crossword& puzzle, WordDirection direction) {
  std::vector<NumberedClue> clues;
  for (int number = 1; number <= puzzle.NumberCount(); ++number) {
    const NumberedCell& cell = puzzle.Number(number);
    const int wordIndex = direction == Across ? cell.AcrossWord : cell.DownWord;
    // A word index of 0 means no word of this direction starts here.
    if (wordIndex != 0) clues.push_back({number, wordIndex});
  }
  return clues;
}

PageWordOrder WordsAcrossThenDown(const Crossword& puzzle) {
  PageWordOrder order{CluesInDirection(puzzle, Across), 0};
  // AcrossCount is taken before the down clues are appended, so it counts only across words.
  order.AcrossCount = static_cast<int>(order.Words.size());
  const std::vector<NumberedClue> down = CluesInDirection(puzzle, Down);
  order.Words.insert(order.Words.end(), down.begin(), down.end());
  return order;
}

int SquareCount(const QString& word, const LetterPairs& pairs) {
  return static_cast<int>(pairs.CombinePairs(word, false).size());
}

}  // namespace vantrel
