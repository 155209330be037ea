#pragma once

#include <QString>

namespace vantrel {

// The open and save dialogs. filter is "description|pattern|description|pattern...";
// defaultExtension has no dot and is appended to a typed name without one. An empty result
// means the user cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual QString ShowOpenDialog(const QString& filter, const QString& title) = 0;
  virtual QString ShowSaveDialog(const QString& filter, const QString& title,
                                 const QString& defaultExtension) = 0;
};

// Opens a file or web address with the program the desktop associates with it.
class ShellOpen {
 public:
  virtual ~ShellOpen() = default;
  virtual bool OpenWithShell(const QString& pathOrUrl) = 0;
};

// The clipboard as plain text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
};

}  // namespace vantrel
