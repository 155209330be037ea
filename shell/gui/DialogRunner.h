#pragma once

class QDialog;

namespace vantrel {

// Runs the main window's own dialogs (About, Options) modally on the window. The program waits
// in the dialog until it closes; tests show the dialog without waiting and act in it as a user
// would.
class DialogRunner {
 public:
  virtual ~DialogRunner() = default;

  // QDialog::Accepted or QDialog::Rejected, as the dialog closed.
  virtual int RunModal(QDialog& dialog) = 0;
};

class ExecDialogRunner : public DialogRunner {
 public:
  int RunModal(QDialog& dialog) override;
};

}  // namespace vantrel
