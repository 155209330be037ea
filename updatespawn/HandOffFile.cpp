/*
 * Reads the hand-off into a HandOff after checking where it lies. The enclosing folder is opened
 * as a PrivateFolder first, then the file is read through ReadOwnFile, removed, decoded from the
 * locale's ANSI code page and split into lines.
 */
#include "updatespawn/HandOffFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/AnsiCodePage.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantrel {

namespace {

// The file's bytes when it is a regular file of the user's, reached without following a link.
std::optional<QByteArray> ReadOwnFile(const QString& path) {
#ifdef Q_OS_UNIX
  // O_NOFOLLOW makes open fail when the path's last part is a link.
  const int descriptor =
      open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  QFile file;
  struct stat status {};
  // fstat checks the descriptor already opened, so the file checked is the one read, not whatever
  // the path names later.
  const bool own =
      fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
  if (!own || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    // Once QFile holds the descriptor, AutoCloseHandle closes it; otherwise it is closed here.
    if (!file.isOpen()) close(descriptor);
    return std::nullopt;
  }
#else
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
#endif
  return file.readAll();
}

}  // namespace

std::optional<ReceivedHandOff> TakeHandOff(const QString& path) {
  const std::optional<PrivateFolder> folder = PrivateFolder::Open(QFileInfo(path).absolutePath());
  if (!folder) return std::nullopt;
  const std::optional<QByteArray> bytes = ReadOwnFile(path);
  if (!bytes) return std::nullopt;
  QFile::remove(path);

  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = DecodeAnsi(*bytes, LocaleAnsiCodePage()).split(lineEnd);
  while (lines.size() < 4) lines.append(QString());
  HandOff handOff;
  handOff.TargetFolder = lines[0];
  handOff.PackagePath = lines[1];
  handOff.RestartCommand = lines[2];
  handOff.OldProductCodes = lines[3].split(u',');
  // Splitting an empty line still yields one empty code, so this flag, not the list's size, says
  // whether there is anything to remove.
  handOff.HasOldProducts = !lines[3].isEmpty();
  return ReceivedHandOff{handOff, *folder};
}

bool IsInFolder(const QString& path, const PrivateFolder& folder) {
  return !path.isEmpty() && QDir::cleanPath(QFileInfo(path).absolutePath()) == folder.Path();
}

}  // namespace vantrel
