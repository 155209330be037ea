#include "engine/GenerationDriver.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/LayoutPacker.h"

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

// The packing strategies draw from a generator of their own, so that the random attempts
// between them draw what they would draw without packing. It is seeded from a copy of the
// run's generator, which leaves the run's one untouched.
RandomGenerator PackingRandom(const RandomGenerator& runRandom) {
  RandomGenerator random = runRandom;
  random.Seed(static_cast<std::uint64_t>(random.NextUniform() * 0x1p53));
  return random;
}

// The layout that placed the most words so far, the earliest of equals; when packing, of equals
// the one that uses the fewest squares.
class BestLayout {
 public:
  explicit BestLayout(bool fewerSquaresWin) : fewerSquaresWin_(fewerSquaresWin) {}

  void Offer(const Layout& layout) {
    if (layout.WordsUsed() < wordsUsed_ || layout.WordsUsed() == 0) return;
    if (layout.WordsUsed() == wordsUsed_) {
      if (!fewerSquaresWin_ || SquaresUsed(layout) >= squaresUsed_) return;
    }
    layout_ = layout;
    wordsUsed_ = layout.WordsUsed();
    if (fewerSquaresWin_) squaresUsed_ = SquaresUsed(layout);
  }

  int WordsUsed() const { return wordsUsed_; }
  Layout& Best() { return layout_; }

 private:
  static int SquaresUsed(const Layout& layout) {
    int squares = 0;
    for (int y = 1; y <= layout.GridHeight(); ++y) {
      for (int x = 1; x <= layout.GridWidth(); ++x) squares += layout.IsLetterCell(x, y);
    }
    return squares;
  }

  bool fewerSquaresWin_;
  Layout layout_;
  int wordsUsed_ = 0;
  int squaresUsed_ = 0;
};

class Run {
 public:
  Run(Crossword& puzzle, GenerationContext& context, bool packing)
      : puzzle_(puzzle),
        context_(context),
        packing_(packing),
        animate_([this] { context_.Observer.Animate(); }),
        packingRandom_(PackingRandom(context.Random)) {}

  // Attempt number n; when packing, every other one follows a packing strategy, each strategy in
  // turn.
  void Attempt(int primaryWord, int n) {
    if (!packing_ || n % 2 == 1) {
      RandomAttempt(primaryWord);
      return;
    }
    const PackingStrategy strategy =
        n % 4 == 2 ? PackingStrategy::ShortestFirst : PackingStrategy::RoughlyShortestFirst;
    packer_.Pack(puzzle_, primaryWord, strategy, context_.Pairs, context_.Language, packingRandom_,
                 animate_);
  }

 private:
  // Without a primary word every word is tried as the primary word in random order until one
  // can be crossed.
  void RandomAttempt(int primaryWord) {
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

  bool LayoutAttempt(int primaryWord) {
    return generator_.GenerateAttempt(puzzle_, primaryWord, context_.Pairs,
                                      context_.Settings.ReadAttemptOptions(), context_.Language,
                                      context_.Random, animate_);
  }

  Crossword& puzzle_;
  GenerationContext& context_;
  bool packing_;
  AnimateCallback animate_;
  LayoutGenerator generator_;
  LayoutPacker packer_;
  RandomGenerator packingRandom_;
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
  const bool packing = context.Settings.PackInMoreWords();
  flags = GenerationFlags{};
  QElapsedTimer clock;
  clock.start();
  observer.RunStarted();

  const int wordCount = puzzle.Words.WordCount();
  if (primaryWord < 0 || primaryWord > wordCount) primaryWord = 0;
  // An empty list runs no layout attempt; it must not leave an earlier layout behind.
  puzzle.Grid.MakeEmpty(puzzle.GridWidth, puzzle.GridHeight, wordCount);
  Run run(puzzle, context, packing);
  BestLayout best(packing);
  int attempts = 0;
  do {
    if (++attempts > kMaxGenerationAttempts && !packing) break;
    run.Attempt(primaryWord, attempts);
    best.Offer(puzzle.Grid);
    if (puzzle.Grid.WordsUsed() == wordCount) flags.StopGenerating = true;
    if (attempts % 10 == 0) observer.AttemptsTried(attempts);
    if (attempts == 1) observer.FirstAttemptDone();
    observer.ProcessEvents();
  } while (clock.elapsed() < timeLimitMs && !flags.StopGenerating);

  if (flags.ClosingDown) return GenerationOutcome::Abandoned;
  if (best.WordsUsed() == 0) {
    ForgetFinishedPuzzle(puzzle);
    observer.RunEnded();
    return GenerationOutcome::NoWordPlaced;
  }
  puzzle.Grid = std::move(best.Best());
  FinishCrossword(puzzle);
  observer.WriteLog(QStringLiteral("...successfully"), false);
  observer.RunEnded();
  return GenerationOutcome::Finished;
}

}  // namespace vantrel
