#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vantrel {

namespace {

// Asks the system to put the file's data on the disk: a rename that reaches the disk before the
// data would leave an empty file after a power cut.
bool SyncToDisk(QFile& file) {
#ifdef Q_OS_WIN
  return _commit(file.handle()) == 0;
#else
  return ::fsync(file.handle()) == 0;
#endif
}

// The file a save replaces: the target of a symbolic link, so that the link stays a link.
QString FileToReplace(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() ? info.symLinkTarget() : path;
}

// A new file beside the target, so that the rename never crosses file systems. Its name is
// unpredictable and it is created only if nothing has that name yet.
bool OpenTemporaryBeside(const QString& target, QFile& file) {
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QString suffix =
        QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral(".tmp");
    file.setFileName(target + u'.' + suffix);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return true;
    if (file.error() != QFileDevice::OpenError || !QFileInfo::exists(file.fileName())) {
      return false;
    }
  }
  return false;
}

// Unbuffered writes report a full disk at the call that meets it, not at some later flush.
bool WriteAll(QFile& file, const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
    if (count <= 0) return false;
    written += count;
  }
  return true;
}

bool ReplaceWith(const QString& temporary, const QString& target) {
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                          std::filesystem::path(target.toStdU16String()), error);
  return !error;
}

}  // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return false;
  const QString target = FileToReplace(path);
  QFile file;
  if (!OpenTemporaryBeside(target, file)) return false;
  const QFileInfo earlier(target);
  bool saved = WriteAll(file, bytes) && file.flush() && SyncToDisk(file);
  file.close();
  saved = saved && file.error() == QFileDevice::NoError;
  // The new file keeps the earlier one's permissions, as saving in place would; a file of
  // another owner may refuse that, which is no reason to lose the save.
  if (saved && earlier.exists()) file.setPermissions(earlier.permissions());
  saved = saved && ReplaceWith(file.fileName(), target);
  if (!saved) file.remove();
  return saved;
}

}  // namespace vantrel
