#pragma once

#include <QFileDialog>
#include <QPointer>
#include <memory>

#include "platform/FileDialogs.h"

namespace vantrel {

// The open and save dialogs as QFileDialogs, modal on the owner window. They start in the
// platform's default folder (usually the one used last) with the first filter selected.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* owner);

  // The dialogs are made before the main window exists; once it is there, they belong to it.
  void SetOwner(QWidget* owner) { owner_ = owner; }

  QString ShowOpenDialog(const QString& filter, const QString& title) override;
  QString ShowSaveDialog(const QString& filter, const QString& title,
                         const QString& defaultExtension) override;

  // The dialogs the Show functions run: open accepts only an existing file; save appends the
  // default extension to a name typed without one and asks before replacing a file.
  std::unique_ptr<QFileDialog> MakeOpenDialog(const QString& filter, const QString& title) const;
  std::unique_ptr<QFileDialog> MakeSaveDialog(const QString& filter, const QString& title,
                                              const QString& defaultExtension) const;

 private:
  std::unique_ptr<QFileDialog> MakeDialog(const QString& filter, const QString& title) const;

  QPointer<QWidget> owner_;
};

}  // namespace vantrel
