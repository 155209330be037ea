#include "shell/gui/LoadProgress.h"

#include <QProgressDialog>
#include <algorithm>

namespace vantrel {

LoadProgress::LoadProgress(QWidget& window, std::chrono::milliseconds delay)
    : window_(window), delay_(delay) {
  clock_.start();
}

LoadProgress::~LoadProgress() { delete dialog_; }

ReadProgress LoadProgress::Reporter() {
  return [this](qsizetype done, qsizetype total) { Show(done, total); };
}

void LoadProgress::Show(qsizetype done, qsizetype total) {
  // The bar counts in thousandths, as a list may be longer than a bar counts.
  constexpr int kSteps = 1000;
  if (dialog_ == nullptr) {
    if (std::chrono::milliseconds(clock_.elapsed()) < delay_) return;
    dialog_ = new QProgressDialog(&window_);
    dialog_->setWindowTitle(window_.windowTitle());
    dialog_->setLabelText(QStringLiteral("Opening the word list..."));
    dialog_->setCancelButton(nullptr);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setMaximum(kSteps);
    // The delay has passed already: the bar shows at once, also while it stands at the start.
    dialog_->show();
  }
  // A modal progress dialog lets the window repaint while it moves.
  dialog_->setValue(static_cast<int>(done * kSteps / std::max<qsizetype>(total, 1)));
}

}  // namespace vantrel
