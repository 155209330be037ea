#pragma once

#include <QByteArray>

namespace vantrel {

struct Crossword;

// The puzzle as an ipuz crossword (version 2) in UTF-8: the used area with its numbers (0 for an
// empty square, null for an unused one) and solution (a letter pair's two letters in its one
// square), the clues of each direction as [number, clue], the texts and the program as origin.
// Any script fits; a right-to-left puzzle is written as laid out, with a note saying so.
QByteArray BuildIpuzFile(const Crossword& puzzle);

}  // namespace vantrel
