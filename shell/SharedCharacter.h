#pragma once

#include "engine/LetterPairs.h"
#include "engine/WordList.h"

namespace vantrel {

// True when some word shares a character with an earlier word of the list, so at least two
// words can cross. Characters are compared by their ANSI code in codePage; characters the code
// page cannot hold (and the substitutes of letter pairs) read as "?" and never count.
bool WordsShareCharacter(const WordList& words, const LetterPairs& pairs, int codePage);

}  // namespace vantrel
