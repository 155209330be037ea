#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <chrono>

#include "files/WordListFile.h"

class QProgressDialog;
class QWidget;

namespace vantrel {

// A progress bar over the window while a word list loads, once the loading has taken longer
// than the delay; a list of usual size is loaded before it would appear. While it shows, the
// window takes no input.
class LoadProgress {
 public:
  explicit LoadProgress(QWidget& window,
                        std::chrono::milliseconds delay = std::chrono::milliseconds(400));
  ~LoadProgress();
  LoadProgress(const LoadProgress&) = delete;
  LoadProgress& operator=(const LoadProgress&) = delete;

  // What the reader reports to.
  ReadProgress Reporter();

 private:
  void Show(qsizetype done, qsizetype total);

  QWidget& window_;
  std::chrono::milliseconds delay_;
  QElapsedTimer clock_;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace vantrel
