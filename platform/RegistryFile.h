#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/RegistryDocument.h"

namespace vantrel {

// The folder of the settings files: VANTREL_REGISTRY_DIR when set, otherwise "VantrelCrossword"
// in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString RegistryFolder();

// The settings file that holds the keys of a root ("HKEY_CURRENT_USER", ...; upper case):
// user.reg for the current user, system.reg for the other six roots, empty for any other name.
QString RegistryFilePath(const QString& rootName);

// One settings file as several running copies of the program share it. Reads see the file as it
// is on disk now; every change is applied to the file's current contents under a lock and saved
// by replacing the file, so no writer loses another's values and no crash leaves half a file.
class RegistryFile {
 public:
  explicit RegistryFile(QString path) : path_(std::move(path)) {}

  // The keys as the file holds them now; the last contents read when it cannot be read.
  const RegistryDocument& Document();

  // False when the change could not be saved; the file then stays as it was.
  bool Change(const std::function<void(RegistryDocument&)>& change);

 private:
  void Adopt(const QByteArray& bytes);

  QString path_;
  QByteArray bytes_;  // the contents last read, to parse again only when they differ
  RegistryDocument document_;
};

}  // namespace vantrel
