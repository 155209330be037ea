// Both print jobs of the largest puzzle, the answer key's grid and the puzzle's grid with its
// clues, rendered into PDF files on Letter paper: the time a user waits after "Save as PDF...";
// and a clue of several megabytes, whose layout must take time in proportion to its length.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <vector>

#include "PuzzleBuilder.h"
#include "platform/print/PdfPrintSurface.h"
#include "publish/formats/PublishOptions.h"
#include "publish/print/PrintPuzzle.h"

namespace vantrel {
namespace {

using testing::TestWord;

// 120 x 120 with 500 clues: 24 rows of twenty five-letter across words, and twenty six-letter
// down words in the last column.
Crossword LargestPuzzle() {
  std::vector<TestWord> words;
  const QString clue = QStringLiteral("A clue of about the usual length, number %1");
  for (int row = 0; row < 24; ++row) {
    for (int column = 0; column < 20; ++column) {
      words.emplace_back(QStringLiteral("ACORN"), clue.arg(words.size() + 1), 1 + 6 * column,
                         1 + 5 * row, Across);
    }
  }
  for (int i = 0; i < 20; ++i) {
    words.emplace_back(QStringLiteral("BRANCH"), clue.arg(words.size() + 1), 120, 1 + 6 * i, Down);
  }
  Crossword puzzle = testing::MakeFinishedPuzzle(120, 120, words);
  puzzle.CrosswordTitle = QStringLiteral("Largest puzzle");
  return puzzle;
}

void BothJobsToPdf(benchmark::State& state) {
  const Crossword puzzle = LargestPuzzle();
  const PublishOptions options;
  const PrintSetup setup{1, QStringLiteral("VantrelCrossword"), 0, 1252};
  const QPageSize letter(QPageSize::Letter);
  QTemporaryDir folder;
  for (auto _ : state) {
    PdfPrintSurface key(folder.filePath(QStringLiteral("puzzle (key).pdf")), letter);
    PdfPrintSurface clues(folder.filePath(QStringLiteral("puzzle.pdf")), letter);
    const bool printed = PrintPuzzle(&key, {true, true, false, false}, setup, puzzle, options) ==
                             PrintResult::Printed &&
                         PrintPuzzle(&clues, {false, true, false, true}, setup, puzzle, options) ==
                             PrintResult::Printed;
    if (!printed) state.SkipWithError("a job failed");
  }
  state.counters["clues"] = puzzle.NumberCount();
}

BENCHMARK(BothJobsToPdf)->Unit(benchmark::kMillisecond);

// A puzzle whose one clue holds the given number of megabytes of nine-character words, its clues
// alone rendered into a PDF file: a clue pasted from a long document.
void LongClueToPdf(benchmark::State& state) {
  const qsizetype characters = state.range(0) << 20;
  QString clue;
  clue.reserve(characters + 9);
  for (int word = 0; clue.size() < characters; ++word) {
    clue += QStringLiteral("w%1 ").arg(word, 7, 10, QChar(u'0'));
  }
  const Crossword puzzle = testing::MakeFinishedPuzzle(
      5, 5,
      {{QStringLiteral("CATS"), clue, 1, 1, Across},
       {QStringLiteral("COW"), QStringLiteral("Farm animal"), 1, 1, Down}});
  const PrintSetup setup{1, QStringLiteral("VantrelCrossword"), 0, 1252};
  QTemporaryDir folder;
  for (auto _ : state) {
    PdfPrintSurface clues(folder.filePath(QStringLiteral("long clue.pdf")),
                          QPageSize(QPageSize::Letter));
    if (PrintPuzzle(&clues, {false, false, false, true}, setup, puzzle, PublishOptions{}) !=
        PrintResult::Printed) {
      state.SkipWithError("the job failed");
    }
  }
  state.counters["MB"] = static_cast<double>(state.range(0));
}

BENCHMARK(LongClueToPdf)->Arg(1)->Arg(5)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  // Text is set in the system's fonts, which takes a GUI application but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
