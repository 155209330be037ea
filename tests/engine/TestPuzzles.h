#pragma once

#include <QStringList>

#include "engine/Crossword.h"

namespace vantrel {

// A puzzle ready for generation: the words as the word-list page adds them, the size requested.
inline Crossword MakePuzzle(const QStringList& words, int width, int height,
                            const LetterPairs& pairs = {}) {
  Crossword puzzle;
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  for (const QString& word : words) puzzle.Words.AddWordEntry(word, "Clue of " + word, pairs);
  return puzzle;
}

}  // namespace vantrel
