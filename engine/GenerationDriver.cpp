#include "engine/GenerationDriver.h"

#include <QElapsedTimer>
#include <algorithm>
#include <numeric>
#include <vector>

namespace vantrel {

namespace {

bool EveryWordFits(const Crossword& puzzle, const LetterPairs& pairs) {
  const int shorterSide = std::min(puzzle.GridWidth, puzzle.GridHeight);
  for (int i = 1; i <= puzzle.Words.WordCount(); ++i) {
    if (pairs.CombinePairs(puzzle.Words.Entry(i).Word, false).size() > shorterSide) return false;
  }
  return shorterSide >= 1;
}

// Leaves no numbering or signature of an earlier puzzle next to an empty layout, so that the
// wizard never takes the empty layout for a finished puzzle.
void ForgetFinishedPuzzle(Crossword& puzzle) {
  puzzle.CellStarts.clear();
  puzzle.Numbers.clear();
  puzzle.TrimLeft = puzzle.TrimTop = puzzle.TrimRight = puzzle.TrimBottom = 0;
  puzzle.TrimWidth = puzzle.TrimHeight = 0;
  puzzle.AnswerText.clear();
  puzzle.PuzzleSignature.clear();
}

class Run {
 public:
  Run(Crossword& puzzle, GenerationContext& context)
      : puzzle_(puzzle), context_(context), animate_([this] { context_.Observer.Animate(); }) {}

  // One driver attempt; without a primary word every word is tried as the primary word in
  // random order until one can be crossed.
  void Attempt(int primaryWord) {
    if (primaryWord != 0) {
      LayoutAttempt(primaryWord);
      return;
    }
    std::vector<int> candidates(puzzle_.Words.WordCount());
    std::iota(candidates.begin(), candidates.end(), 1);
    ShuffleLongs(candidates, context_.Random);
    for (const int candidate : candidates) {
      if (LayoutAttempt(candidate)) return;
    }
  }

 private:
  bool LayoutAttempt(int primaryWord) {
    return generator_.GenerateAttempt(puzzle_, primaryWord, context_.Pairs,
                                      context_.Settings.ReadAttemptOptions(), context_.Language,
                                      context_.Random, animate_);
  }

  Crossword& puzzle_;
  GenerationContext& context_;
  AnimateCallback animate_;
  LayoutGenerator generator_;
};

}  // namespace

QString TryingPuzzlesCaption() { return QStringLiteral("Trying different puzzles..."); }

QString PuzzlesTriedCaption(int attempts) {
  return QString::number(attempts) + QStringLiteral(" puzzles tried...");
}

int NormalizedTimeoutSeconds(int storedSeconds) {
  if (storedSeconds <= 1) return 15;
  return std::min(storedSeconds, 3600);
}

GenerationOutcome GenerateCrossword(Crossword& puzzle, int primaryWord,
                                    GenerationContext& context) {
  // A word longer than the grid would be written outside it.
  if (!EveryWordFits(puzzle, context.Pairs)) return GenerationOutcome::GridTooSmall;
  GenerationObserver& observer = context.Observer;
  GenerationFlags& flags = context.Flags;
  observer.WriteLog(QStringLiteral("Created a crossword puzzle"), true);
  const qint64 timeLimitMs = NormalizedTimeoutSeconds(context.Settings.TimeoutSeconds()) * 1000LL;
  flags = GenerationFlags{};
  QElapsedTimer clock;
  clock.start();
  observer.RunStarted();

  const int wordCount = puzzle.Words.WordCount();
  if (primaryWord < 0 || primaryWord > wordCount) primaryWord = 0;
  // An empty list runs no layout attempt; it must not leave an earlier layout behind.
  puzzle.Grid.MakeEmpty(puzzle.GridWidth, puzzle.GridHeight, wordCount);
  Run run(puzzle, context);
  Layout best;
  int bestWordsUsed = 0;
  int attempts = 0;
  do {
    if (++attempts > kMaxGenerationAttempts) break;
    run.Attempt(primaryWord);
    const int wordsUsed = puzzle.Grid.WordsUsed();
    if (wordsUsed > bestWordsUsed) {
      best = puzzle.Grid;
      bestWordsUsed = wordsUsed;
    }
    if (wordsUsed == wordCount) flags.StopGenerating = true;
    if (attempts % 10 == 0) observer.AttemptsTried(attempts);
    if (attempts == 1) observer.FirstAttemptDone();
    observer.ProcessEvents();
  } while (clock.elapsed() < timeLimitMs && !flags.StopGenerating);

  if (flags.ClosingDown) return GenerationOutcome::Abandoned;
  if (bestWordsUsed == 0) {
    ForgetFinishedPuzzle(puzzle);
    observer.RunEnded();
    return GenerationOutcome::NoWordPlaced;
  }
  puzzle.Grid = std::move(best);
  FinishCrossword(puzzle);
  observer.WriteLog(QStringLiteral("...successfully"), false);
  observer.RunEnded();
  return GenerationOutcome::Finished;
}

}  // namespace vantrel
