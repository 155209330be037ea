#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <algorithm>

namespace vantrel::testing {

ModalDriver::ModalDriver(std::deque<Step> steps) : steps_(std::move(steps)) {
  connect(&timer_, &QTimer::timeout, this, &ModalDriver::Tick);
  timer_.start(0);
}

bool ModalDriver::BeingHandled(QWidget* window) const {
  return std::find(handling_.begin(), handling_.end(), window) != handling_.end();
}

void ModalDriver::Tick() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || stepPending_) return;
  if (steps_.empty()) {
    // A window whose step is still on the stack is on its way out (a nested box has just
    // answered, say); anything else was never expected.
    if (BeingHandled(modal)) return;
    ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\"";
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    return;
  }
  // Run from a timer of its own: a step that opens a nested modal window stays inside its call
  // until that window closes, and Qt never fires a timer again while its handler runs.
  stepPending_ = true;
  QTimer::singleShot(0, this, [this, step = std::move(steps_.front()), target = QPointer(modal)] {
    stepPending_ = false;
    if (target.isNull()) {
      ADD_FAILURE() << "the modal window closed before its step";
      return;
    }
    handling_.push_back(target);
    step(target.data());
    handling_.pop_back();
  });
  steps_.pop_front();
}

}  // namespace vantrel::testing
