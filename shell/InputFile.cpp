/*
 * Tells why a named path cannot be opened at all, before any reader tries it.
 */
#include "shell/InputFile.h"

#include <QFileInfo>

namespace vantrel {

QString UnopenableInputText(const QString& path) {
  const QFileInfo file(path);
  // A folder also exists, so it is tested first or it would pass the existence check.
  if (file.isDir()) {
    return QStringLiteral("%1 is a folder, not a word list or crossword file.").arg(path);
  }
  if (!file.exists()) return QStringLiteral("There is no file named %1.").arg(path);
  return QString();
}

}  // namespace vantrel
