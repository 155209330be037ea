// Loading a settings file of 50,000 values, and reading a value again from a file that has not
// changed since, the way the generator reads its two settings before every layout attempt.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "platform/RegistryDocument.h"
#include "platform/VantrelRegistry.h"

namespace vantrel {
namespace {

constexpr int kValueCount = 50000;
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword");

QByteArray LargeSettingsFile() {
  QByteArray text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword]\r\n";
  for (int i = 0; i < kValueCount; ++i) {
    text +=
        "\"Value " + QByteArray::number(i) + "\"=\"some text " + QByteArray::number(i) + "\"\r\n";
  }
  return text + "\"Favor Loose\"=dword:00000001\r\n";
}

void BM_LoadSettingsFile(benchmark::State& state) {
  const QByteArray text = LargeSettingsFile();
  for (auto _ : state) {
    const RegistryDocument document = RegistryDocument::Parse(text);
    benchmark::DoNotOptimize(document.FindKey(kKey));
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_LoadSettingsFile)->Unit(benchmark::kMillisecond);

void BM_ReadValueOfUnchangedFile(benchmark::State& state) {
  QTemporaryDir folder;
  qputenv("VANTREL_REGISTRY_DIR", QFile::encodeName(folder.path()));
  QFile file(folder.filePath(QStringLiteral("user.reg")));
  if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write the settings file");
  file.write(LargeSettingsFile());
  file.close();
  // Older than any step of the file times, as a settings file is between two runs.
  file.open(QIODevice::ReadWrite);
  file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
  file.close();
  for (auto _ : state) {
    VantrelRegistry registry;
    registry.SetRootPath(kKey);
    benchmark::DoNotOptimize(registry.ValueLong(QStringLiteral("Favor loose")));
  }
}
BENCHMARK(BM_ReadValueOfUnchangedFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel

BENCHMARK_MAIN();
