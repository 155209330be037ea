#include "platform/installer/FileTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"

namespace vantrel {

bool FileTransaction::MakeFolder(const QString& folder) {
  QStringList missing;
  for (QFileInfo info(folder); !info.exists(); info = QFileInfo(info.absolutePath())) {
    missing.prepend(info.absoluteFilePath());
    if (info.isRoot()) break;
  }
  for (const QString& path : missing) {
    if (!QDir().mkdir(path)) return false;
    madeFolders_.append(path);
  }
  return QFileInfo(folder).isDir();
}

bool FileTransaction::Write(const QString& path, const QByteArray& bytes, const QDateTime& date) {
  const QFileInfo info(path);
  if (!MakeFolder(info.absolutePath())) return false;
  Written entry{path, std::nullopt};
  if (info.exists()) {
    QFile earlier(path);
    if (!earlier.open(QIODevice::ReadOnly)) return false;
    entry.Earlier = earlier.readAll();
  }
  if (!WriteFileAtomically(path, bytes)) return false;
  written_.push_back(std::move(entry));
  if (date.isValid()) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) file.setFileTime(date, QFileDevice::FileModificationTime);
  }
  return true;
}

void FileTransaction::Rollback() {
  for (auto it = written_.rbegin(); it != written_.rend(); ++it) {
    if (it->Earlier) {
      WriteFileAtomically(it->Path, *it->Earlier);
    } else {
      QFile::remove(it->Path);
    }
  }
  written_.clear();
  for (auto it = madeFolders_.crbegin(); it != madeFolders_.crend(); ++it) QDir().rmdir(*it);
  madeFolders_.clear();
}

void RemoveEmptyFolders(const QString& folder, const QString& stopFolder) {
  const QString stop = QDir::cleanPath(QFileInfo(stopFolder).absoluteFilePath());
  QString current = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  // Only folders at or below the stop folder are touched.
  while (current == stop || current.startsWith(stop + u'/')) {
    if (!QDir().rmdir(current) || current == stop) return;
    current = QFileInfo(current).absolutePath();
  }
}

}  // namespace vantrel
