// How many words the packing search places on crowded grids, against the random search and
// against a free-form layout generator from the npm registry (bench/peer), on lists of everyday
// English answers. One line per list, with the default time limit of 15 seconds:
// "pack <size> <words> ours <placed> <seconds> peer <placed> <seconds> specified <placed>
// peer-grid <rows>x<columns>"; the peer chooses its own grid size, shown last.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cstdio>

#include "EverydayWords.h"
#include "FixedGenerationSettings.h"
#include "engine/GenerationDriver.h"

namespace vantrel {
namespace {

constexpr int kGridSize = 36;
const QString kWordList =
    QStringLiteral(VANTREL_SOURCE_DIR "/tests/data/engine/everyday-words.vwl");
const QString kPeerScript = QStringLiteral(VANTREL_SOURCE_DIR "/bench/peer/place-words.mjs");

struct Placement {
  int Placed = 0;
  double Seconds = 0;
};

Placement OurSearch(int wordCount, bool pack) {
  Crossword puzzle = WordListPuzzle(kWordList, wordCount, kGridSize);
  const LetterPairs pairs;
  FixedGenerationSettings settings(0, pack);  // 0: the default time limit
  GenerationObserver quiet;
  GenerationFlags flags;
  RandomGenerator random(1);
  GenerationContext context{pairs, PuzzleLanguage{}, settings, quiet, flags, random};
  QElapsedTimer clock;
  clock.start();
  GenerateCrossword(puzzle, 0, context);
  return {puzzle.Grid.WordsUsed(), static_cast<double>(clock.nsecsElapsed()) / 1e9};
}

// Nothing placed when node or the package cannot be run.
QJsonObject PeerLayout(int wordCount) {
  QProcess node;
  node.start(QStringLiteral("node"), {kPeerScript, kWordList, QString::number(wordCount)});
  if (!node.waitForFinished(-1) || node.exitCode() != 0) {
    std::fprintf(stderr, "%s", node.readAllStandardError().constData());
    return {};
  }
  return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  using namespace vantrel;
  QCoreApplication application(argc, argv);
  for (const int wordCount : {100, 500, 1000}) {
    const Placement ours = OurSearch(wordCount, true);
    const Placement specified = OurSearch(wordCount, false);
    const QJsonObject peer = PeerLayout(wordCount);
    std::printf("pack %dx%d %d ours %d %.2f peer %d %.2f specified %d peer-grid %dx%d\n", kGridSize,
                kGridSize, wordCount, ours.Placed, ours.Seconds,
                peer[QStringLiteral("placed")].toInt(), peer[QStringLiteral("seconds")].toDouble(),
                specified.Placed, peer[QStringLiteral("rows")].toInt(),
                peer[QStringLiteral("cols")].toInt());
    std::fflush(stdout);
  }
  return 0;
}
