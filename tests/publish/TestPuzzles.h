#pragma once

#include <QString>

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"

namespace vantrel::testing {

// Small puzzles laid out by hand, finished as the generator's result would be.
//
// SmallPuzzle, 5 x 5, used area columns 2-5, rows 2-4:
//   CATS      1 across CATS, 3 across WING
//   O.E.      1 down COW, 2 down TEN
//   WING
Crossword SmallPuzzle();

// IceCreamPuzzle, 15 x 15: ICE CREAM across with SCOOP and MELT down through it and PLATE across
// from the foot of SCOOP; the space of ICE CREAM is a cell of its own.
Crossword IceCreamPuzzle();

// SmallPuzzle's words in a right-to-left puzzle: the grid is stored mirrored.
Crossword RightToLeftPuzzle();

// A Dutch puzzle with the letter pair IJ: IJZER (four squares) across, ZEE down from its Z.
LetterPairs DutchPairs();
Crossword LetterPairPuzzle();

// A puzzle whose used area is width cells wide and 3 tall, made of an across word of
// firstLength letters, a down word of 3 from its last letter and an across word reaching
// column width from the foot of that.
Crossword WidePuzzle(int width, int firstLength);

}  // namespace vantrel::testing
