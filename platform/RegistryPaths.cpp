/*
 * Works out where the settings files live: an environment override first, then Qt's standard
 * configuration folders. It also lists the inputs these paths depend on, so that a caller can tell
 * when to look for them again.
 */
#include "platform/RegistryPaths.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace vantrel {

namespace {

const QString kProductFolder = QStringLiteral("/VantrelCrossword");
const QString kMachineFileName = QStringLiteral("/system.reg");

QString ForcedRegistryFolder() { return qEnvironmentVariable("VANTREL_REGISTRY_DIR"); }

}  // namespace

QString RegistryFolder() {
  const QString forced = ForcedRegistryFolder();
  // A set override replaces the standard folder entirely; an empty one counts as unset.
  if (!forced.isEmpty()) return forced;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kProductFolder;
}

QString RegistryFilePath(const QString& rootName) {
  static const QStringList kMachineRoots = {
      QStringLiteral("HKEY_CLASSES_ROOT"),   QStringLiteral("HKEY_LOCAL_MACHINE"),
      QStringLiteral("HKEY_USERS"),          QStringLiteral("HKEY_PERFORMANCE_DATA"),
      QStringLiteral("HKEY_CURRENT_CONFIG"), QStringLiteral("HKEY_DYN_DATA"),
  };
  if (rootName == QStringLiteral("HKEY_CURRENT_USER")) {
    return RegistryFolder() + QStringLiteral("/user.reg");
  }
  // The six machine roots share one system.reg and only HKEY_CURRENT_USER has user.reg; names are
  // matched case-sensitively, so a lower-case root gets an empty path.
  if (kMachineRoots.contains(rootName)) return RegistryFolder() + kMachineFileName;
  return {};
}

QString AdministratorRegistryFilePath() {
  const QString forced = ForcedRegistryFolder();
  // With the override set, the administrator file is the same system.reg that the user's machine
  // roots write, whether or not it exists.
  if (!forced.isEmpty()) return forced + kMachineFileName;
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  // The first is the user's own folder, whose system.reg the user's programs write.
  folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  for (const QString& folder : folders) {
    const QString path = folder + kProductFolder + kMachineFileName;
    // Only a regular file: reading a pipe or a device could block the program's start.
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

QByteArrayList RegistryPathInputs() {
  // Test mode enters the list as a marker, since it moves the configuration folder without any
  // variable changing.
  return {qgetenv("VANTREL_REGISTRY_DIR"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_CONFIG_DIRS"),
          qgetenv("HOME"), QStandardPaths::isTestModeEnabled() ? "test" : ""};
}

}  // namespace vantrel
