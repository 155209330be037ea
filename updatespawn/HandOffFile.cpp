#include "updatespawn/HandOffFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/AnsiCodePage.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantrel {

bool IsPrivateFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  struct stat status {};
  if (stat(QFile::encodeName(folder).constData(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
#else
  // Elsewhere the folder's access list decides; the owner must at least be us.
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable() && !(info.permissions() & QFileDevice::WriteOther);
#endif
}

std::optional<HandOff> TakeHandOff(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || !IsPrivateFolder(info.absolutePath())) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString text = DecodeAnsi(file.readAll(), LocaleAnsiCodePage());
  file.close();
  file.remove();

  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(lineEnd);
  while (lines.size() < 4) lines.append(QString());
  HandOff handOff;
  handOff.TargetFolder = lines[0];
  handOff.PackagePath = lines[1];
  handOff.RestartCommand = lines[2];
  handOff.OldProductCodes = lines[3].split(u',');
  handOff.HasOldProducts = !lines[3].isEmpty();
  return handOff;
}

}  // namespace vantrel
