#include "platform/RegistryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

#include "platform/AtomicFile.h"

namespace vantrel {

namespace {

// Long enough for any other copy to finish its own read-modify-write; a copy that died holding
// the lock is detected by QLockFile at once.
constexpr int kLockWaitMilliseconds = 5000;

// Empty for a file that does not exist yet; nothing when it exists but cannot be read, so that a
// writer never replaces settings it could not see.
std::optional<QByteArray> ReadWhole(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QByteArray();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace

QString RegistryFolder() {
  const QString forced = qEnvironmentVariable("VANTREL_REGISTRY_DIR");
  if (!forced.isEmpty()) return forced;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/VantrelCrossword");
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
  if (kMachineRoots.contains(rootName)) return RegistryFolder() + QStringLiteral("/system.reg");
  return {};
}

const RegistryDocument& RegistryFile::Document() {
  if (const auto bytes = ReadWhole(path_)) Adopt(*bytes);
  return document_;
}

bool RegistryFile::Change(const std::function<void(RegistryDocument&)>& change) {
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
  QLockFile lock(path_ + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockWaitMilliseconds)) return false;
  const auto bytes = ReadWhole(path_);
  if (!bytes) return false;
  Adopt(*bytes);
  RegistryDocument changed = document_;
  change(changed);
  if (changed == document_) return true;
  const QByteArray newBytes = changed.Serialize();
  if (!WriteFileAtomically(path_, newBytes)) return false;
  bytes_ = newBytes;
  document_ = std::move(changed);
  return true;
}

void RegistryFile::Adopt(const QByteArray& bytes) {
  if (bytes == bytes_) return;
  bytes_ = bytes;
  document_ = RegistryDocument::Parse(bytes);
}

}  // namespace vantrel
