#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/Layout.h"

namespace vantrel {

struct Crossword;

struct InterchangeClue {
  int Number = 0;
  WordDirection Direction = Across;
  QString Clue;
};

// What an ipuz or Across Lite puzzle file holds, as read: the grid row by row (each square's
// letters, empty for a block or an unused square), the number of each square (0 none) and the
// clues by number.
struct InterchangeContent {
  QString Title;
  QString Author;
  QString Copyright;
  bool RightToLeft = false;  // laid out left to right, shown mirrored
  int Width = 0;
  int Height = 0;
  std::vector<QString> Squares;
  std::vector<int> Numbers;
  std::vector<InterchangeClue> Clues;
};

// The puzzle of the file, laid out as this program lays out puzzles, or the message why it
// cannot be: a word with no squares, words that touch side by side, letters outside every word
// or a square of more than a pair of the letters A to Z.
std::optional<QString> PuzzleFromInterchange(const InterchangeContent& content, Crossword& puzzle);

// The message for a file whose grid breaks this program's layout rules.
QString ForeignLayoutText();

}  // namespace vantrel
