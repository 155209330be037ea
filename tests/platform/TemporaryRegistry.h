#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/ScopedVariable.h"

namespace vantrel::testing {

// Points the settings store at an empty temporary folder while the object lives, so tests never
// see or touch the user's own settings.
class TemporaryRegistry {
 public:
  TemporaryRegistry() = default;

  QString Folder() const { return folder_.path(); }
  QString UserFile() const { return folder_.filePath(QStringLiteral("user.reg")); }
  QString SystemFile() const { return folder_.filePath(QStringLiteral("system.reg")); }

  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static void Overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }

 private:
  QTemporaryDir folder_;
  ScopedVariable variable_{"VANTREL_REGISTRY_DIR", QFile::encodeName(folder_.path())};
};

}  // namespace vantrel::testing
