/*
 * Derives both folders from the running program's folder plus relative paths fixed at build time
 * by two macros. ProgramFolder falls back to the program's own folder when the data folder does
 * not exist; PrivateProgramFolder does no such check.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vantrel {

QString ProgramFolder() {
  const QString executableFolder = QCoreApplication::applicationDirPath();
  const QString dataFolder =
      QDir::cleanPath(executableFolder + u'/' + QStringLiteral(VANTREL_DATA_FROM_PROGRAM));
  return QFileInfo(dataFolder).isDir() ? dataFolder : executableFolder;
}

QString PrivateProgramFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                         QStringLiteral(VANTREL_PRIVATE_FROM_PROGRAM));
}

}  // namespace vantrel
