#include "shell/gui/DialogRunner.h"

#include <QDialog>

namespace vantrel {

// Runs the dialog by QDialog::exec, returning its result code only once the dialog has closed.
int ExecDialogRunner::RunModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace vantrel
