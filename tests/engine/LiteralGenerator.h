#pragma once

#include "engine/Generator.h"

namespace vantrel {

// The layout attempt done the slow, obvious way: every grid position is tested for every word
// tried, and a position is listed once per unit of weight. It is the reference that the fast
// generator must match draw for draw.
bool LiteralGenerateAttempt(Crossword& puzzle, int primaryWord, const LetterPairs& pairs,
                            const AttemptOptions& options, const PuzzleLanguage& language,
                            RandomGenerator& random, const AnimateCallback& animate = {});

}  // namespace vantrel
