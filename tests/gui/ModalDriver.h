#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace vantrel::testing {

// Answers modal windows while code under test runs their event loops: each time a modal window
// is on top, the next scripted step gets it. A step that leaves its window open hands it to the
// next step. A modal window nobody expected is a test failure and is closed, so a test never
// waits for a keyboard.
class ModalDriver : public QObject {
 public:
  using Step = std::function<void(QWidget* modal)>;

  explicit ModalDriver(std::deque<Step> steps);

  bool Finished() const { return steps_.empty() && !stepPending_; }

 private:
  void Tick();
  bool BeingHandled(QWidget* window) const;

  QTimer timer_;
  std::deque<Step> steps_;
  bool stepPending_ = false;
  std::vector<QPointer<QWidget>> handling_;  // windows whose steps are still running
};

}  // namespace vantrel::testing
