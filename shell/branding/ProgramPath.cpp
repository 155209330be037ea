/*
 * Turns the paths that a branding file and the Customization setting give into paths the program
 * can open, anchoring relative ones in the program folder. Both public functions join through
 * InProgramFolder.
 */
#include "shell/branding/ProgramPath.h"

#include <QDir>

namespace vantrel {

namespace {

QString InProgramFolder(const QString& programFolder, const QString& relativePath) {
  // A slash is added only when the folder has no trailing separator. "C:/Prog" and "C:/Prog/" both
  // give "C:/Prog/a.bmp" for "a.bmp".
  const bool endsWithSeparator = programFolder.endsWith(u'/') || programFolder.endsWith(u'\\');
  return endsWithSeparator ? programFolder + relativePath : programFolder + u'/' + relativePath;
}

}  // namespace

QString ResolveProgramPath(const QString& path, const QString& programFolder) {
  if (path.isEmpty()) return QString();
  const bool networkPath = path.startsWith(QStringLiteral("\\\\"));
  // These Windows forms are tested directly so that they are kept as written on any system.
  const bool drivePath = path.size() >= 2 && path[1] == u':';
  if (networkPath || drivePath || QDir::isAbsolutePath(path)) return path;
  // Backslashes are replaced only in the relative part: "pictures\top.bmp" is joined as
  // "pictures/top.bmp".
  return InProgramFolder(programFolder, QString(path).replace(u'\\', u'/'));
}

QString BrandingFilePath(const QString& customizationFile, const QString& programFolder) {
  // Any separator counts as naming a folder, even in a relative path, and such a name is then used
  // as it stands, without the program folder.
  if (customizationFile.contains(u'/') || customizationFile.contains(u'\\')) {
    return customizationFile;
  }
  return InProgramFolder(programFolder, customizationFile);
}

}  // namespace vantrel
