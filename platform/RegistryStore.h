#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/RegistryDocument.h"
#include "platform/RegistryFile.h"

namespace vantrel {

// The keys of one root as the program sees them: the user's settings file, which every change
// goes to, and for the machine-wide roots the administrator's file above it, read only, whose
// values win. So an administrator can set a machine-wide value for every user, and the values
// the program writes there itself keep working.
class RegistryStore {
 public:
  // Nothing for a name that is not one of the seven roots (upper case).
  static std::unique_ptr<RegistryStore> ForRoot(const QString& rootName);

  // administratorPath empty for none.
  RegistryStore(const QString& ownPath, const QString& administratorPath);

  bool HasKey(const QString& keyPath);
  // Null when missing. Valid until the next call.
  const RegistryData* FindData(const QString& keyPath, const QString& name);
  // As FindData, from the administrator's file alone.
  const RegistryData* FindAdministratorData(const QString& keyPath, const QString& name);
  // The key's values in the order first written, the user's first.
  std::vector<RegistryValue> Values(const QString& keyPath);
  QStringList Subkeys(const QString& keyPath);
  // What its files hold now, with one look at each.
  RegistryContents Contents();

  // Changes the user's file; see RegistryFile::Change.
  bool Change(const std::function<void(RegistryDocument&)>& change);

 private:
  // The user's file first, then the administrator's.
  std::vector<const RegistryDocument*> Layers();

  RegistryFile own_;
  std::optional<RegistryFile> administrator_;
};

}  // namespace vantrel
