#pragma once

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"

namespace vantrel::testing {

// A puzzle with the letter pairs it is made with, for a test that runs over several; Name tells
// the cases apart.
struct PuzzleCase {
  const char* Name;
  Crossword Puzzle;
  LetterPairs Pairs;
};

// Titled "Pets", 8 x 6, character set 0; TOE has an empty clue and DOG is left out. The top
// left of the grid:
//   . . . . .
//   . C A T .
//   . A . O .
//   . R Y E .
Crossword PetsPuzzle();

// Right to left, 7 x 5, with the letter pair IJ (one cell), author and copyright, character set
// not recorded; IJS across and SEA down, mirrored:
//   . . . . . . .
//   . . . . S IJ .
//   . . . . E . .
//   . . . . A . .
LetterPairs DutchPairs();
Crossword DutchPuzzle();

// Greek (character set 161) and Cyrillic (204) words and clues.
Crossword GreekPuzzle();
Crossword CyrillicPuzzle();

}  // namespace vantrel::testing
