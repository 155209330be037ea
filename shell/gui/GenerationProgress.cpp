/*
 * Shows generation progress on the generation notice. The driver calls these hooks: RunStarted
 * shows the label and the busy pointer, AttemptsTried updates the count, FirstAttemptDone reveals
 * the cancel link, and RunEnded hides both and restores the pointer. ProcessEvents and Animate
 * keep the window responsive and the wave moving, and WriteLog passes messages to the debug log.
 */
#include "shell/gui/GenerationProgress.h"

#include <QCoreApplication>
#include <QLabel>

#include "controls/VantrelLink.h"
#include "controls/VantrelWave.h"
#include "shell/DebugLog.h"
#include "shell/gui/pages/GenerationNotice.h"

namespace vantrel {

GenerationProgress::GenerationProgress(GenerationNotice& notice, QWidget& window, DebugLog& log)
    : notice_(notice), window_(window), log_(log) {}

void GenerationProgress::RunStarted() {
  notice_.TryHardLabel->setText(TryingPuzzlesCaption());
  notice_.TryHardLabel->show();
  // The window's own pointer: the cancel link keeps its hand over the busy window.
  window_.setCursor(Qt::WaitCursor);
  // repaint draws at once instead of waiting for the event loop to run.
  window_.repaint();
}

void GenerationProgress::AttemptsTried(int attempts) {
  notice_.TryHardLabel->setText(PuzzlesTriedCaption(attempts));
  // Repainted at once, so that each new count appears immediately.
  notice_.TryHardLabel->repaint();
}

void GenerationProgress::FirstAttemptDone() {
  // The cancel link appears once per run, and only while the progress label is showing.
  if (notice_.TryHardCancelButton->isHidden() && !notice_.TryHardLabel->isHidden()) {
    notice_.TryHardCancelButton->show();
    notice_.TryHardCancelButton->repaint();
  }
}

// Lets clicks through to the window, including the cancel link, which sets the stop flag.
void GenerationProgress::ProcessEvents() { QCoreApplication::processEvents(); }

void GenerationProgress::Animate() { notice_.ProgressWave->Animate(); }

// The label and the link are hidden again, so the next RunStarted begins from a clean notice.
void GenerationProgress::RunEnded() {
  notice_.TryHardCancelButton->hide();
  window_.unsetCursor();
  notice_.TryHardLabel->hide();
}

void GenerationProgress::WriteLog(const QString& message, bool heading) {
  log_.DebugWriteLog(message, heading);
}

}  // namespace vantrel
