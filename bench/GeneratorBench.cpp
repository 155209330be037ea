// Layout attempts per second of the generator and of the literal full-scan reference, on word
// lists of growing size. After the runs, one line per workload gives how many times faster the
// generator is: "speedup <workload> <ratio>"; then the whole search of the generation driver is
// timed, also with its settings read from a settings file as the program reads them (see
// SearchTiming.h).

#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LiteralGenerator.h"
#include "SampleWordLists.h"
#include "SearchTiming.h"
#include "engine/Generator.h"

namespace vantrel {
namespace {

// Both implementations lay out the same cycle of attempts, one seed after another, so they are
// timed on equal work; the literal one runs whole cycles, as many as its slowness allows.
constexpr int kSeedCycle = 16;
constexpr int kRepetitions = 5;

struct Workload {
  std::string Name;
  int GridSize;
  int WordCount;
  int LiteralCycles;
};

const std::vector<Workload> kWorkloads = {
    {"15x15x20", 15, 20, 64}, {"40x40x100", 40, 100, 8}, {"120x120x500", 120, 500, 1}};

using AttemptFunction =
    std::function<bool(Crossword&, int, const LetterPairs&, const AttemptOptions&,
                       const PuzzleLanguage&, RandomGenerator&, const AnimateCallback&)>;

void RunAttempts(benchmark::State& state, const Workload& workload,
                 const AttemptFunction& attempt) {
  Crossword puzzle;
  puzzle.GridWidth = workload.GridSize;
  puzzle.GridHeight = workload.GridSize;
  const LetterPairs pairs;
  for (const QString& word : MakeSampleWords(workload.WordCount, 3, 12, 2024)) {
    puzzle.Words.AddWordEntry(word, "clue", pairs);
  }
  // Seeding works out a whole state of the generator, which the driver does once per search, not
  // once per attempt: each attempt takes a copy of a generator seeded beforehand.
  std::vector<RandomGenerator> seeded;
  for (int seed = 1; seed <= kSeedCycle; ++seed) seeded.emplace_back(seed);
  int seed = 0;
  std::int64_t wordsPlaced = 0;
  for (auto _ : state) {
    seed = seed % kSeedCycle + 1;
    RandomGenerator random = seeded[seed - 1];
    const int primary = 1 + seed % workload.WordCount;
    benchmark::DoNotOptimize(
        attempt(puzzle, primary, pairs, AttemptOptions{}, PuzzleLanguage{}, random, {}));
    wordsPlaced += puzzle.Grid.WordsUsed();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["words_placed"] = benchmark::Counter(static_cast<double>(wordsPlaced) /
                                                      static_cast<double>(state.iterations()));
}

// Keeps the best time per attempt of every benchmark to compare the two implementations
// afterwards. Processor time, and the fastest of several repetitions: other work on a shared
// machine only ever slows a run down, so these distort the ratio least.
class SpeedupReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      const auto [best, first] =
          secondsPerAttempt_.try_emplace(run.run_name.function_name, seconds);
      if (!first) best->second = std::min(best->second, seconds);
    }
  }

  void PrintSpeedups() const {
    for (const Workload& workload : kWorkloads) {
      const auto fast = secondsPerAttempt_.find("Generator/" + workload.Name);
      const auto literal = secondsPerAttempt_.find("Literal/" + workload.Name);
      if (fast == secondsPerAttempt_.end() || literal == secondsPerAttempt_.end()) continue;
      std::printf("speedup %s %.1f\n", workload.Name.c_str(), literal->second / fast->second);
    }
  }

 private:
  std::map<std::string, double> secondsPerAttempt_;
};

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  using namespace vantrel;
  // The generator keeps its working memory from attempt to attempt, as the driver's does.
  LayoutGenerator generator;
  const AttemptFunction generate = [&generator](auto&&... arguments) {
    return generator.GenerateAttempt(arguments...);
  };
  for (const Workload& workload : kWorkloads) {
    benchmark::RegisterBenchmark(("Generator/" + workload.Name).c_str(), RunAttempts, workload,
                                 generate)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(("Literal/" + workload.Name).c_str(), RunAttempts, workload,
                                 AttemptFunction(&LiteralGenerateAttempt))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(workload.LiteralCycles * kSeedCycle)
        ->Repetitions(kRepetitions);
  }
  // Repetitions of all the benchmarks run in random order, so that a slow spell of a shared
  // machine falls on both implementations alike; a flag given on the command line still wins.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave.data());
  int argumentCount = static_cast<int>(arguments.size());
  benchmark::Initialize(&argumentCount, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data())) return 1;
  SpeedupReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSpeedups();
  PrintSearchTimes();
  benchmark::Shutdown();
  return 0;
}
