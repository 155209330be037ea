#pragma once

#include <QString>

#include "shell/LayoutReport.h"

namespace vantrel {

struct Crossword;

// The used area of a finished puzzle as text, one row a line. Every cell is as wide as the
// widest letter (a letter pair the puzzle was made with shows both letters); "." marks a cell that
// is not part of the puzzle and "_" a space inside an answer.
QString PuzzleGridText(const Crossword& puzzle);

// The numbered clues under the two headings, across clues first.
QString PuzzleCluesText(const Crossword& puzzle, const QString& acrossTitle,
                        const QString& downTitle);

// Which words the layout left out, one line break apart for the terminal; empty when every word
// was used.
QString UnusedWordsText(const Crossword& puzzle);

}  // namespace vantrel
