// Reading word lists: one of 50,000 words and clues (about 1 MiB), as a user's large list is
// opened, and one at the size limit (64 MiB, about 2.6 million entries), whose peak memory is
// reported beside its time, as a multiple of the file's size.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/Crossword.h"
#include "engine/LetterPairs.h"
#include "files/FileText.h"
#include "files/WordListFile.h"

namespace vantrel {
namespace {

// Distinct words of letters only, as CleanWord keeps them.
QByteArray WordOf(int number) {
  QByteArray word = "WORD";
  for (int n = number; n > 0; n /= 26) word += static_cast<char>('A' + n % 26);
  return word;
}

// Writes entries until the next would pass maximumSize; returns how many it wrote.
int WriteWordList(const QString& path, int maximumEntries, qsizetype maximumSize,
                  const QByteArray& cluePrefix) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return 0;
  QByteArray text = "; VantrelCrossword word list\r\n\r\n";
  int entries = 0;
  for (int i = 1; i <= maximumEntries; ++i) {
    const QByteArray line = WordOf(i) + ":  " + cluePrefix + QByteArray::number(i) + "\r\n";
    if (text.size() + line.size() > maximumSize) break;
    text += line;
    ++entries;
  }
  return file.write(text) == text.size() ? entries : 0;
}

void ReadWholeList(benchmark::State& state, const QString& path, int entries) {
  const LetterPairs pairs;
  Crossword puzzle;
  if (!ReadWordListFile(path, false, puzzle, pairs, 1252).Succeeded() ||
      puzzle.Words.WordCount() != entries) {
    state.SkipWithError("the word list was not read whole");
  }
}

void BM_ReadWordList50000(benchmark::State& state) {
  constexpr int kWordCount = 50000;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("large.vwl"));
  if (WriteWordList(path, kWordCount, MaximumFileSize, "The clue of word number ") != kWordCount) {
    state.SkipWithError("cannot write the word list");
  }
  for (auto _ : state) ReadWholeList(state, path, kWordCount);
}
BENCHMARK(BM_ReadWordList50000)->Unit(benchmark::kMillisecond);

// The process's resident size in KiB: now ("VmRSS") or at its peak ("VmHWM").
qint64 ResidentKiB(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field + ':'))
      return line.mid(field.size() + 1).trimmed().split(' ')[0].toLongLong();
  }
  return 0;
}

// Lets the next peak be measured from here: Linux resets the peak to the present size.
bool ResetPeakResidentSize() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void BM_ReadWordListAtTheSizeLimit(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("limit.vwl"));
  const int entries = WriteWordList(path, 4000000, MaximumFileSize, "Clue ");
  if (entries == 0) state.SkipWithError("cannot write the word list");
  qint64 peakKiB = 0;
  for (auto _ : state) {
    if (!ResetPeakResidentSize()) state.SkipWithError("cannot measure the peak memory");
    const qint64 beforeKiB = ResidentKiB("VmRSS");
    ReadWholeList(state, path, entries);
    peakKiB = std::max(peakKiB, ResidentKiB("VmHWM") - beforeKiB);
  }
  state.counters["entries"] = entries;
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
  state.counters["peak_x_file"] = static_cast<double>(peakKiB) * 1024 / QFile(path).size();
}
BENCHMARK(BM_ReadWordListAtTheSizeLimit)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vantrel

BENCHMARK_MAIN();
