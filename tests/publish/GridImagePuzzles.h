#pragma once

#include "engine/Crossword.h"

namespace vantrel::testing {

// Puzzles for the grid pictures. The first two fill their whole square grid, as the pictures'
// size rules are stated for the used area.
//
// FramePuzzle, 5 x 5: four enclosed unused squares.
//   HEART     1 across HEART, 4 across LEMON, 5 across EGRET
//   A.R.E     1 down HALVE, 2 down ARMOR, 3 down TENET
//   LEMON
//   V.O.E
//   EGRET
Crossword FramePuzzle();

// MakerPuzzle, 15 x 15: CROSSWORD MAKER across the top (its space a cell of its own), OAK down
// from its O, CHARACTERISTICS and REPRESENTATIVES down the sides and SQUEAMISHNESSES across the
// foot (a Q, which descends below the line, in the last row). The cell diagonally below K
// touches a letter only at its corner.
Crossword MakerPuzzle();

// CafePuzzle, used area 4 x 3 of a 4 x 4 grid: CAFÉ across and ÉTÉ down from its É; letters
// beyond ASCII.
Crossword CafePuzzle();

}  // namespace vantrel::testing
