#include "SearchTiming.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "SampleWordLists.h"
#include "engine/GenerationDriver.h"

namespace vantrel {

namespace {

struct SearchWorkload {
  std::string Name;
  int GridSize;
  int WordCount;
};

const std::vector<SearchWorkload> kSearchWorkloads = {{"40x40x100", 40, 100},
                                                      {"120x120x500", 120, 500}};

// The default time limit and options, as on a first start.
class DefaultSettings : public GenerationSettingsSource {
 public:
  int TimeoutSeconds() override { return 0; }
  AttemptOptions ReadAttemptOptions() override { return {}; }
};

class AttemptCounter : public GenerationObserver {
 public:
  void ProcessEvents() override { ++Attempts; }
  int Attempts = 0;
};

}  // namespace

void PrintSearchTimes() {
  for (const SearchWorkload& workload : kSearchWorkloads) {
    Crossword puzzle;
    puzzle.GridWidth = workload.GridSize;
    puzzle.GridHeight = workload.GridSize;
    const LetterPairs pairs;
    // A word that shares no character with the others can never be placed, so no attempt uses
    // every word and the search runs to the attempt cap or the time limit.
    for (const QString& word : MakeSampleWords(workload.WordCount - 1, 3, 12, 2024)) {
      puzzle.Words.AddWordEntry(word, "clue", pairs);
    }
    puzzle.Words.AddWordEntry("0123456789", "clue", pairs);
    DefaultSettings settings;
    AttemptCounter counter;
    GenerationFlags flags;
    RandomGenerator random(1);
    GenerationContext context{pairs, PuzzleLanguage{}, settings, counter, flags, random};
    QElapsedTimer clock;
    clock.start();
    GenerateCrossword(puzzle, 1, context);
    std::printf("search %s %.2f %d\n", workload.Name.c_str(),
                static_cast<double>(clock.nsecsElapsed()) / 1e9, counter.Attempts);
  }
}

}  // namespace vantrel
