#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/RegistryDocument.h"
#include "platform/SettingsLock.h"

namespace vantrel {

struct RegistryFileSnapshot;

// One settings file as several running copies of the program share it. Reads see the file as it
// is on disk now, parsing it again only when it changed. Every change is applied to the file's
// current contents under a lock, waiting as long as another running copy holds it (and a bounded
// time for a lock left behind), and saved by replacing the file; so no writer loses another's
// values, and neither a crash nor a full disk leaves half a file.
class RegistryFile {
 public:
  explicit RegistryFile(QString path, SettingsLockWaits lockWaits = {});

  // The keys as the file holds them now; the last contents read when it cannot be read. Valid
  // until the next call.
  const RegistryDocument& Document();
  // The keys as the file holds them now, null when it cannot be read. Every reader of the process
  // shares the object, which stays the same for as long as the file's contents do.
  std::shared_ptr<const RegistryDocument> CurrentDocument();

  // False when the change could not be saved, which is noted in SettingsStoreLog; the file then
  // stays as it was.
  bool Change(const std::function<void(RegistryDocument&)>& change);

 private:
  // The file as it is now: read again unless its size and time show that the snapshot this object
  // or another one of the process last read is still current. Null when it cannot be read.
  std::shared_ptr<const RegistryFileSnapshot> CurrentSnapshot(bool compareContents);

  QString path_;
  QByteArray encodedPath_;  // as the file system names it
  SettingsLockWaits lockWaits_;
  std::shared_ptr<const RegistryFileSnapshot> snapshot_;  // the one it last read
  std::shared_ptr<const RegistryDocument> document_ = std::make_shared<RegistryDocument>();
};

}  // namespace vantrel
