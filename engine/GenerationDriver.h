#pragma once

#include <QString>

#include "engine/Crossword.h"
#include "engine/Generator.h"
#include "engine/LetterPairs.h"
#include "engine/Random.h"

namespace vantrel {

// The user's settings as the driver needs them, read when they are used: the time limit once
// per run, the attempt options before every layout attempt.
class GenerationSettingsSource {
 public:
  virtual ~GenerationSettingsSource() = default;
  // The stored "Timeout" in seconds; 0 when it cannot be read.
  virtual int TimeoutSeconds() = 0;
  virtual AttemptOptions ReadAttemptOptions() = 0;
  // The stored "Pack in more words"; off when it cannot be read.
  virtual bool PackInMoreWords() { return false; }
};

// What the generation page shows and does while the driver runs. Every hook may be left out.
class GenerationObserver {
 public:
  virtual ~GenerationObserver() = default;
  // Show the progress label with TryingPuzzlesCaption() and the busy pointer.
  virtual void RunStarted() {}
  // After every tenth attempt: show PuzzlesTriedCaption(attempts).
  virtual void AttemptsTried(int /*attempts*/) {}
  // After the first attempt: show the cancel link.
  virtual void FirstAttemptDone() {}
  // Once per attempt: handle pending events, such as a click on the cancel link.
  virtual void ProcessEvents() {}
  virtual void Animate() {}
  // Hide the label and the cancel link, restore the pointer. Not called when the window closes.
  virtual void RunEnded() {}
  virtual void WriteLog(const QString& /*message*/, bool /*heading*/) {}
};

// Shared with the window: the cancel link sets StopGenerating, closing the window sets both.
struct GenerationFlags {
  bool StopGenerating = false;
  bool ClosingDown = false;
};

enum class GenerationOutcome {
  Finished,      // the best layout is restored and finished
  NoWordPlaced,  // no attempt could cross the primary word with another; the layout is empty
  Abandoned,     // the window closed meanwhile; the puzzle is left as it was at that moment
  GridTooSmall,  // some word is longer than the grid is wide or tall; nothing was changed
};

// Everything the driver works with besides the puzzle itself.
struct GenerationContext {
  const LetterPairs& Pairs;
  PuzzleLanguage Language;
  GenerationSettingsSource& Settings;
  GenerationObserver& Observer;
  GenerationFlags& Flags;
  RandomGenerator& Random;
};

inline constexpr int kMaxGenerationAttempts = 10000;

QString TryingPuzzlesCaption();
QString PuzzlesTriedCaption(int attempts);

// The time limit for a stored "Timeout": at most an hour, and 15 seconds when it is 1 or less.
int NormalizedTimeoutSeconds(int storedSeconds);

// Runs layout attempts until the time limit, the attempt cap, a cancel or a layout that uses
// every word, then finishes the layout that placed the most words (the earliest of equals).
// primaryWord 0 lets the driver try every word as the primary word, in random order, in each
// attempt; so does an index outside the list.
//
// When the settings ask to pack in more words, there is no attempt cap, every other attempt is
// one of the packing strategies in turn, and of layouts with equally many words the one using
// the fewest squares wins. The random attempts in between draw exactly what they would draw
// without packing, so that packing never ends with fewer words than the same number of random
// attempts would have placed.
GenerationOutcome GenerateCrossword(Crossword& puzzle, int primaryWord, GenerationContext& context);

}  // namespace vantrel
