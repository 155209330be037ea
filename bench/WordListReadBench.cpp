// Reading a word list of 50,000 words and clues (about 1 MiB), as a user's large list is opened.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "ScriptedPrompter.h"
#include "engine/Crossword.h"
#include "engine/LetterPairs.h"
#include "files/WordListFile.h"

namespace vantrel {
namespace {

constexpr int kWordCount = 50000;

// Distinct words of letters only, as CleanWord keeps them.
QByteArray WordOf(int number) {
  QByteArray word = "WORD";
  for (int n = number; n > 0; n /= 26) word += static_cast<char>('A' + n % 26);
  return word;
}

void BM_ReadWordList50000(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("large.vwl"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write the word list");
  file.write("; VantrelCrossword word list\r\n\r\n");
  for (int i = 1; i <= kWordCount; ++i) {
    file.write(WordOf(i) + ":  The clue of word number " + QByteArray::number(i) + "\r\n");
  }
  file.close();
  const LetterPairs pairs;
  for (auto _ : state) {
    Crossword puzzle;
    testing::ScriptedPrompter prompter;
    if (!ReadWordListFile(path, false, puzzle, pairs, 1252, prompter) ||
        puzzle.Words.WordCount() != kWordCount) {
      state.SkipWithError("the word list was not read whole");
      break;
    }
  }
}
BENCHMARK(BM_ReadWordList50000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel

BENCHMARK_MAIN();
