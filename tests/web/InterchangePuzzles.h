#pragma once

#include <QString>
#include <vector>

#include "engine/Crossword.h"

namespace vantrel::testing {

// The puzzles every crossword interchange file and grid picture is tried with.
struct InterchangePuzzle {
  QString Name;
  Crossword Puzzle;
};

// Accented letters, a letter pair, a 120 x 120 frame, right to left (Hebrew) and Greek.
std::vector<InterchangePuzzle> InterchangePuzzles();

}  // namespace vantrel::testing
