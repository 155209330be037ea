#pragma once

#include <QByteArray>

namespace vantrel {

struct Crossword;

// The Across Lite text puzzle: title, author, copyright, size, the used area one row per line
// ("." for blocks and for spaces of multi-word answers) and the clues of each direction. The
// format has one character per cell read left to right: callers refuse puzzles with letter
// pairs or right to left first. Bytes in the code page, CRLF after every line.
QByteArray BuildAcrossLiteText(const Crossword& puzzle, int codePage);

// Across Lite may not read a puzzle 40 or more cells wide or tall; worth asking the user only
// when a 39 x 39 grid can hold the longest word.
bool MayBeTooLargeForAcrossLite(const Crossword& puzzle);

// The size a puzzle is made again at when the user chooses a smaller one.
inline constexpr int kAcrossLiteGridSize = 39;

}  // namespace vantrel
