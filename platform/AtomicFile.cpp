#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/SaveTemporaries.h"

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

QString SaveResult::FailureMessage(const QString& failureText) const {
  return Refusal.isEmpty() ? failureText : Refusal;
}

QString RefusalToReplace(const QString& path) {
  // Follows links to the end, where the rename would replace what it finds. Nothing found, or
  // nothing that can be looked at, is left to the save itself; so is a folder, which no rename
  // replaces, so that its save fails with the caller's own message.
  std::error_code error;
  const auto status = std::filesystem::status(std::filesystem::path(path.toStdU16String()), error);
  if (error || status.type() == std::filesystem::file_type::regular ||
      status.type() == std::filesystem::file_type::directory) {
    return {};
  }
  return QDir::toNativeSeparators(path) +
         QStringLiteral(" is not a file that VantrelCrossword can replace.");
}

SaveResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return {};
  if (QString refusal = RefusalToReplace(path); !refusal.isEmpty()) {
    return {false, std::move(refusal)};
  }
  const QString target = FileToReplace(path);
  RemoveLeftTemporaries(target);
  QFile file;
  if (!OpenTemporaryBeside(target, file)) return {};
  const QFileInfo earlier(target);
  bool saved = WriteAll(file, bytes) && file.flush() && SyncToDisk(file);
  file.close();
  saved = saved && file.error() == QFileDevice::NoError;
  // The new file keeps the earlier one's permissions, as saving in place would; a file of
  // another owner may refuse that, which is no reason to lose the save.
  if (saved && earlier.exists()) file.setPermissions(earlier.permissions());
  saved = saved && ReplaceWith(file.fileName(), target);
  if (!saved) file.remove();
  return {saved, {}};
}

}  // namespace vantrel
