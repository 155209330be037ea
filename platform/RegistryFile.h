#pragma once

#include <QLoggingCategory>
#include <QString>
#include <functional>
#include <memory>

#include "platform/RegistryDocument.h"

namespace vantrel {

// The folder of the settings files: VANTREL_REGISTRY_DIR when set, otherwise "VantrelCrossword"
// in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString RegistryFolder();

// The settings file that holds the keys of a root ("HKEY_CURRENT_USER", ...; upper case):
// user.reg for the current user, system.reg for the other six roots, empty for any other name.
QString RegistryFilePath(const QString& rootName);

// Where the store notes a setting it could not save, and a writer that waits long for another.
Q_DECLARE_LOGGING_CATEGORY(SettingsStoreLog)

// One settings file as several running copies of the program share it. Reads see the file as it
// is on disk now, parsing it again only when it changed. Every change is applied to the file's
// current contents under a lock, waiting as long as another running copy holds it, and saved by
// replacing the file; so no writer loses another's values, and neither a crash nor a full disk
// leaves half a file.
class RegistryFile {
 public:
  explicit RegistryFile(QString path);

  // The keys as the file holds them now; the last contents read when it cannot be read. Valid
  // until the next call.
  const RegistryDocument& Document();

  // False when the change could not be saved, which is noted in SettingsStoreLog; the file then
  // stays as it was.
  bool Change(const std::function<void(RegistryDocument&)>& change);

 private:
  QString path_;
  std::shared_ptr<const RegistryDocument> document_ = std::make_shared<RegistryDocument>();
};

}  // namespace vantrel
