#pragma once

#include <functional>
#include <memory>

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"
#include "engine/Random.h"

namespace vantrel {

// The two user settings that shape an attempt; a setting that cannot be read counts as off.
struct AttemptOptions {
  bool FavorLoose = false;     // every legal position of a word equally likely
  bool RandomPrimary = false;  // the first pair anywhere in the grid instead of centred
};

// The language in force while a puzzle is made; the puzzle records it.
struct PuzzleLanguage {
  int CodePage = -1;
  bool RightToLeft = false;
};

// Advances the progress animation of the generation page.
using AnimateCallback = std::function<void()>;

// Starts a layout attempt: the empty grid of puzzle.GridWidth by puzzle.GridHeight, the language
// and letter pairs recorded, WorkWords rebuilt.
void StartEmptyLayout(Crossword& puzzle, const LetterPairs& pairs, const PuzzleLanguage& language);

// Makes random layouts, one per call, keeping its working memory from one to the next.
class LayoutGenerator {
 public:
  struct Scratch;  // the working memory, opaque

  LayoutGenerator();
  ~LayoutGenerator();
  LayoutGenerator(const LayoutGenerator&) = delete;
  LayoutGenerator& operator=(const LayoutGenerator&) = delete;

  // Makes one random layout in puzzle.Grid from an empty grid of puzzle.GridWidth by
  // puzzle.GridHeight: crosses the primary word with a partner, then keeps adding a word that
  // crosses the words placed so far until none fits. Rebuilds puzzle.WorkWords and records the
  // language. Returns false, with an empty layout, only when the primary word shares no
  // character with any other word.
  //
  // Requires 1 <= primaryWord <= WordCount and every word to fit the grid in both directions.
  bool GenerateAttempt(Crossword& puzzle, int primaryWord, const LetterPairs& pairs,
                       const AttemptOptions& options, const PuzzleLanguage& language,
                       RandomGenerator& random, const AnimateCallback& animate = {});

 private:
  std::unique_ptr<Scratch> scratch_;
};

// One layout attempt with a generator of its own.
bool GenerateAttempt(Crossword& puzzle, int primaryWord, const LetterPairs& pairs,
                     const AttemptOptions& options, const PuzzleLanguage& language,
                     RandomGenerator& random, const AnimateCallback& animate = {});

}  // namespace vantrel
