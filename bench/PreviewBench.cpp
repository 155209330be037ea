// What showing a very large puzzle in the preview costs: the time from drawing the preview of
// a 1000 x 1000 puzzle of 20,000 words until the frame has painted it, and the memory that
// adds at its peak: "preview 1000x1000x20000 <seconds> <megabytes>". Run with
// QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <cstdio>

#include "PreviewPuzzles.h"
#include "publish/preview/PreviewView.h"

namespace {

// The process's resident memory now and at its peak, in megabytes; Linux only, else 0.
double MemoryMegabytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(qstrlen(field)).trimmed().split(' ')[0].toDouble() / 1024;
  }
  return 0;
}

// Lets the peak start again from the memory in use now; Linux only.
void ResetMemoryPeak() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const vantrel::Crossword puzzle = vantrel::testing::LargePuzzle(1000, 20000);
  vantrel::PreviewView view;
  ResetMemoryPeak();
  const double before = MemoryMegabytes("VmRSS:");
  QElapsedTimer clock;
  clock.start();
  view.DrawPreview(puzzle);
  const QPixmap shown = view.grab();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  std::printf("preview 1000x1000x20000 %.3f %.1f\n", seconds, MemoryMegabytes("VmHWM:") - before);
  return 0;
}
