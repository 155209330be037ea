#pragma once

#include <QString>
#include <vector>

#include "engine/Layout.h"

namespace vantrel {

struct Crossword;
class LetterPairs;

struct NumberedClue {
  int Number = 0;
  int WordIndex = 0;
};

// The clues of one direction in increasing clue number: every numbered cell where a word of
// that direction starts. Numbers follow reading order, so this is also the order of the word
// starts row by row across the used area.
std::vector<NumberedClue> CluesInDirection(const Crossword& puzzle, WordDirection direction);

// The order the playable web pages number their words in, from 0: the across clues, then the
// down clues, each in increasing clue number. Words before AcrossCount are across.
struct PageWordOrder {
  std::vector<NumberedClue> Words;
  int AcrossCount = 0;
};
PageWordOrder WordsAcrossThenDown(const Crossword& puzzle);

// The number of squares a word takes: a combined letter pair counts as one.
int SquareCount(const QString& word, const LetterPairs& pairs);

}  // namespace vantrel
