#pragma once

#include "engine/WordList.h"

namespace vantrel {

// The largest grid a new puzzle may have, in either direction.
inline constexpr int MaximumPuzzleSize = 120;

// The smallest square that holds every word: the longest word as entered (a letter pair counts
// two), but at least 5.
int MinimumSize(const WordList& words);

// A size that usually holds most of the words: grows with the square root of the word count,
// a multiple of 5 where possible, at most 80 and at least MinimumSize (so above
// MaximumPuzzleSize for a list with a longer word, which callers must refuse).
int SuggestedPuzzleSize(const WordList& words);

}  // namespace vantrel
