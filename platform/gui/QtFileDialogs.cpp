/*
 * Builds and runs modal open and save dialogs with QFileDialog. Both kinds start in MakeDialog,
 * which sets the owner and title and converts the filter with QtNameFilters. The open and save
 * builders then set the accept and file modes. The Show functions run the built dialog and return
 * the first chosen path, or an empty string.
 */
#include "platform/gui/QtFileDialogs.h"

#include "platform/gui/NameFilters.h"

namespace vantrel {

namespace {

// A dialog that is cancelled, or that cannot open at all, gives the empty path.
QString RunDialog(QFileDialog& dialog) {
  // exec blocks until the dialog closes, and any result other than Accepted gives the empty path.
  if (dialog.exec() != QDialog::Accepted) return {};
  // value(0) gives an empty string instead of failing when nothing is selected.
  return dialog.selectedFiles().value(0);
}

}  // namespace

QtFileDialogs::QtFileDialogs(QWidget* owner) : owner_(owner) {}

std::unique_ptr<QFileDialog> QtFileDialogs::MakeDialog(const QString& filter,
                                                       const QString& title) const {
  // owner_ is a QPointer, so a destroyed owner window reads as null and the dialog opens without a
  // parent.
  auto dialog = std::make_unique<QFileDialog>(owner_.data(), title);
  dialog->setNameFilters(QtNameFilters(filter));
  return dialog;
}

std::unique_ptr<QFileDialog> QtFileDialogs::MakeOpenDialog(const QString& filter,
                                                           const QString& title) const {
  std::unique_ptr<QFileDialog> dialog = MakeDialog(filter, title);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return dialog;
}

std::unique_ptr<QFileDialog> QtFileDialogs::MakeSaveDialog(const QString& filter,
                                                           const QString& title,
                                                           const QString& defaultExtension) const {
  std::unique_ptr<QFileDialog> dialog = MakeDialog(filter, title);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(defaultExtension);
  return dialog;
}

QString QtFileDialogs::ShowOpenDialog(const QString& filter, const QString& title) {
  // The unique_ptr lives until the end of the full expression, so the dialog is deleted just after
  // RunDialog returns.
  return RunDialog(*MakeOpenDialog(filter, title));
}

QString QtFileDialogs::ShowSaveDialog(const QString& filter, const QString& title,
                                      const QString& defaultExtension) {
  return RunDialog(*MakeSaveDialog(filter, title, defaultExtension));
}

}  // namespace vantrel
