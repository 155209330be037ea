#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/installer/InstallerService.h"

namespace vantrel {

// One file a package installs.
struct PackageFile {
  QString Key;           // its key in the File table, which is also its name inside the cabinet
  QString RelativePath;  // below the target folder, folders separated by "/"
  qint64 Size = 0;
};

// What installing a package means: which product it is and where each of its files goes.
struct PackageLayout {
  QString ProductCode;  // upper case, in braces
  QString UpgradeCode;
  QString ProductName;
  QString ProductVersion;
  std::vector<PackageFile> Files;
  QStringList Cabinets;  // as the Media table names them: "#name" is a stream of the package
};

// Every record of a query, or nothing when the query cannot run (a table the package lacks).
std::optional<std::vector<QStringList>> SelectAll(InstallerDatabase& database,
                                                  const QString& query);

// The layout from the Property, File, Component, Directory and Media tables. Nothing, with the
// reason in problem, when a table is missing, the product code is not a GUID, or a name would
// lead out of the target folder.
std::optional<PackageLayout> ReadPackageLayout(InstallerDatabase& database, QString& problem);

// A product code or upgrade code: a GUID in braces.
bool IsInstallerCode(const QString& text);

}  // namespace vantrel
