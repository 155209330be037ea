#pragma once

#include <memory>

#include "engine/Crossword.h"
#include "engine/Generator.h"
#include "engine/LetterPairs.h"
#include "engine/Random.h"

namespace vantrel {

// Ways of our own to fill a crowded grid, where random layouts leave many words out. Both go
// over the words pass after pass until a pass places none, putting each word that fits at its
// position with the most crossings, of those the one nearest the middle of the grid, so that the
// layout grows evenly and short words fill the gaps long ones leave.
enum class PackingStrategy {
  ShortestFirst,         // words shortest first, equals in random order
  RoughlyShortestFirst,  // words by length give or take two letters at random
};

// Makes layouts by a packing strategy, keeping its working memory from one to the next. Its
// layouts obey the same rules as the generator's, as it places words only where the same
// placement index finds them legal.
class LayoutPacker {
 public:
  LayoutPacker();
  ~LayoutPacker();
  LayoutPacker(const LayoutPacker&) = delete;
  LayoutPacker& operator=(const LayoutPacker&) = delete;

  // Makes one layout in puzzle.Grid from an empty grid, as GenerateAttempt does, starting with
  // the primary word centred in the grid (for 0, one of the longest words). Returns false, with
  // an empty layout, when no word crosses the first one.
  //
  // Requires 0 <= primaryWord <= WordCount and every word to fit the grid in both directions.
  bool Pack(Crossword& puzzle, int primaryWord, PackingStrategy strategy, const LetterPairs& pairs,
            const PuzzleLanguage& language, RandomGenerator& random,
            const AnimateCallback& animate = {});

  struct Scratch;  // the working memory, opaque

 private:
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace vantrel
