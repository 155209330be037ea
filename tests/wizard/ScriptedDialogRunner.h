#pragma once

#include <QDialog>
#include <QString>
#include <QTest>
#include <deque>
#include <functional>
#include <vector>

#include "shell/gui/DialogRunner.h"

namespace vantrel::testing {

// Shows each dialog without blocking, lets the test act in it as the user would, and then closes
// it as its close box would if the test left it open. Every dialog run is recorded.
class ScriptedDialogRunner : public DialogRunner {
 public:
  struct Call {
    QString Title;
    const QWidget* Owner;
  };

  int RunModal(QDialog& dialog) override {
    Calls.push_back({dialog.windowTitle(), dialog.parentWidget()});
    dialog.show();
    dialog.activateWindow();
    // Focus changes, which some controls react to, need the active window.
    (void)QTest::qWaitForWindowActive(&dialog);
    if (!Actions.empty()) {
      const std::function<void(QDialog&)> act = std::move(Actions.front());
      Actions.pop_front();
      act(dialog);
    }
    if (dialog.isVisible()) dialog.close();
    return dialog.result();
  }

  // What the user does in each dialog, in turn; with none left, the dialog is closed at once.
  std::deque<std::function<void(QDialog&)>> Actions;
  std::vector<Call> Calls;
};

}  // namespace vantrel::testing
