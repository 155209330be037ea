#pragma once

#include <QString>
#include <vector>

#include "PuzzleBuilder.h"
#include "engine/Crossword.h"

namespace vantrel::testing {

// A finished puzzle laid out by hand, with its title and the author "Ann Author".
Crossword LaidOutPuzzle(const QString& title, int gridWidth, int gridHeight,
                        const std::vector<TestWord>& words);

// 8 x 7 grid, used area columns 2-7 and rows 2-6:
//   PLUM..     across: 1 PLUM, 3 MELON
//   .E....     down:   2 LEMON, 4 OAK
//   .MELON     The page's words: 0 PLUM, 1 MELON, 2 LEMON, 3 OAK.
//   .O..A.
//   .N..K.
// PLUM's clue holds quotes, a backslash and markup; MELON's and OAK's hold text that would end
// or hide the page's script element if written as it is.
Crossword FruitPuzzle();

// 9 x 7 grid, used area the whole grid, with accented letters, a space and a full stop
// (- marks an empty cell, _ the space):
//   CAFÉ-----   across: 1 CAFÉ, 3 LA PAZ
//   ---C-----   down:   2 ÉCOLE, 4 PH.D
//   ---O-----   The page's words: 0 CAFÉ, 1 LA PAZ, 2 ÉCOLE, 3 PH.D.
//   ---LA_PAZ
//   ---E--H--
//   ------.--
//   ------D--
Crossword TravelPuzzle();

// A single down word, SOLO, in a 4 x 6 grid: a page with no across words at all.
Crossword DownOnlyPuzzle();

// SOLO alone again, with a clue that only looks like markup: "If a < b and c > d then a & c
// differ".
Crossword ComparisonPuzzle();

// Puzzles in scripts of other code pages, two words each, the across word first:
//   Greek (1253)      Cyrillic (1251)    Thai (874)
//   --Α--             МОСКВА             ไทย
//   ΔΕΛΤΑ             ---О--             --า
//   --Φ--             ---Т--             --ย
//   --Α--
// The page's words: 0 the across word, 1 the down word.
Crossword GreekPuzzle();
Crossword CyrillicPuzzle();
Crossword ThaiPuzzle();

}  // namespace vantrel::testing
