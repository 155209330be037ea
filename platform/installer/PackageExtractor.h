#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

#include "platform/installer/PackageLayout.h"

namespace vantrel {

class MsiDatabase;

// A package file unpacked into a staging folder.
struct StagedFile {
  QString Path;
  QDateTime Date;  // the file's date in the cabinet; invalid when the cabinet has none
};

// Unpacks every file of the layout from the package's cabinets (streams of the package, or
// cabinet files beside it) into the folder, keyed by File key. Nothing, with the reason in
// problem, when a cabinet is missing or damaged or a file is absent or short.
std::optional<QHash<QString, StagedFile>> ExtractPackageFiles(MsiDatabase& database,
                                                              const QString& packagePath,
                                                              const PackageLayout& layout,
                                                              const QString& folder,
                                                              QString& problem);

}  // namespace vantrel
