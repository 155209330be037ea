#include "SearchTiming.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "SampleWordLists.h"
#include "engine/GenerationDriver.h"
#include "engine/Generator.h"
#include "platform/VantrelRegistry.h"
#include "shell/SettingsKeys.h"
#include "shell/StoredGenerationSettings.h"

namespace vantrel {

namespace {

struct SearchWorkload {
  std::string Name;
  int GridSize;
  int WordCount;
};

const std::vector<SearchWorkload> kSearchWorkloads = {{"40x40x100", 40, 100},
                                                      {"120x120x500", 120, 500}};
const std::vector<SearchWorkload> kStoredSettingsWorkloads = {{"15x15x20", 15, 20},
                                                              {"40x40x100", 40, 100}};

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

// A settings file as the program leaves it on a first start, written a while ago, as it is
// between two runs of the program.
void WriteFirstStartSettings(const QTemporaryDir& folder) {
  qputenv("VANTREL_REGISTRY_DIR", QFile::encodeName(folder.path()));
  {
    VantrelRegistry registry;
    registry.SetRootPath(SettingsKeyPath);
    registry.SetValueLong(QStringLiteral("Timeout"), 15);
    registry.SetValueLong(QStringLiteral("Favor loose"), 0);
    registry.SetValueLong(QStringLiteral("Random primary"), 0);
    registry.SetValueLong(QStringLiteral("Show optional steps"), 0);
    registry.SetValue(QStringLiteral("Across title"), QStringLiteral("Across"));
    registry.SetValue(QStringLiteral("Down title"), QStringLiteral("Down"));
  }
  QFile file(folder.filePath(QStringLiteral("user.reg")));
  file.open(QIODevice::ReadWrite);
  file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

struct SearchTime {
  double Seconds = 0;
  double ProcessorSeconds = 0;
  int Attempts = 0;
};

Crossword SearchPuzzle(const SearchWorkload& workload) {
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
  return puzzle;
}

double ProcessorSecondsSince(std::clock_t start) {
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

SearchTime TimeSearch(const SearchWorkload& workload, GenerationSettingsSource& settings) {
  Crossword puzzle = SearchPuzzle(workload);
  const LetterPairs pairs;
  AttemptCounter counter;
  GenerationFlags flags;
  RandomGenerator random(1);
  GenerationContext context{pairs, PuzzleLanguage{}, settings, counter, flags, random};
  QElapsedTimer clock;
  clock.start();
  const std::clock_t processorStart = std::clock();
  GenerateCrossword(puzzle, 1, context);
  return {static_cast<double>(clock.nsecsElapsed()) / 1e9, ProcessorSecondsSince(processorStart),
          counter.Attempts};
}

// The processor time the generator alone takes for the layouts of a search: the same attempts
// from the same seed.
double BareGeneratorSeconds(const SearchWorkload& workload, int attempts) {
  Crossword puzzle = SearchPuzzle(workload);
  const LetterPairs pairs;
  RandomGenerator random(1);
  LayoutGenerator generator;
  const std::clock_t processorStart = std::clock();
  for (int i = 0; i < attempts; ++i) {
    generator.GenerateAttempt(puzzle, 1, pairs, AttemptOptions{}, PuzzleLanguage{}, random);
  }
  return ProcessorSecondsSince(processorStart);
}

}  // namespace

void PrintSearchTimes() {
  for (const SearchWorkload& workload : kSearchWorkloads) {
    DefaultSettings settings;
    const SearchTime time = TimeSearch(workload, settings);
    std::printf("search %s %.2f %d\n", workload.Name.c_str(), time.Seconds, time.Attempts);
  }
  QTemporaryDir folder;
  WriteFirstStartSettings(folder);
  for (const SearchWorkload& workload : kStoredSettingsWorkloads) {
    StoredGenerationSettings settings;
    const SearchTime time = TimeSearch(workload, settings);
    std::printf("search %s stored-settings %.2f %d %.2f\n", workload.Name.c_str(), time.Seconds,
                time.Attempts,
                time.ProcessorSeconds / BareGeneratorSeconds(workload, time.Attempts));
  }
}

}  // namespace vantrel
