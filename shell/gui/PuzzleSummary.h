#pragma once

#include <QString>

namespace vantrel {

struct Crossword;

// The "Ready to begin" page's account of the puzzle about to be made: its name, how many words
// it may hold, the primary word (0 for none) and its size.
QString PuzzleSummaryText(const Crossword& puzzle, int primaryWord);

}  // namespace vantrel
