#pragma once

#include "engine/GenerationDriver.h"

class QWidget;

namespace vantrel {

class DebugLog;
class GenerationNotice;

// The generation notice at work while the driver runs: the progress label and the cancel link,
// the busy pointer over the window, the wave moving as the generator works, and the log.
class GenerationProgress : public GenerationObserver {
 public:
  GenerationProgress(GenerationNotice& notice, QWidget& window, DebugLog& log);

  void RunStarted() override;
  void AttemptsTried(int attempts) override;
  void FirstAttemptDone() override;
  void ProcessEvents() override;
  void Animate() override;
  void RunEnded() override;
  void WriteLog(const QString& message, bool heading) override;

 private:
  GenerationNotice& notice_;
  QWidget& window_;
  DebugLog& log_;
};

}  // namespace vantrel
