#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace vantrel::testing {

// Points the settings store at an empty temporary folder while the object lives, so tests never
// see or touch the user's own settings.
class TemporaryRegistry {
 public:
  TemporaryRegistry()
      : hadFolder_(qEnvironmentVariableIsSet(kVariable)), oldFolder_(qgetenv(kVariable)) {
    qputenv(kVariable, QFile::encodeName(folder_.path()));
  }
  ~TemporaryRegistry() {
    if (hadFolder_) {
      qputenv(kVariable, oldFolder_);
    } else {
      qunsetenv(kVariable);
    }
  }
  TemporaryRegistry(const TemporaryRegistry&) = delete;
  TemporaryRegistry& operator=(const TemporaryRegistry&) = delete;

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
  static constexpr const char* kVariable = "VANTREL_REGISTRY_DIR";

  QTemporaryDir folder_;
  bool hadFolder_;
  QByteArray oldFolder_;
};

}  // namespace vantrel::testing
