#pragma once

#include <QByteArrayList>
#include <QString>
#include <utility>

#include "platform/VantrelRegistry.h"

namespace vantrel {

// Tells whether the files a key lives in may have changed since the last look, with one look at
// each file, for settings read so often that opening the key for every read would cost more than
// the work they are read for. The files are found again when the environment that locates them
// changes; so an administrator's file that appears later is seen only then.
class RegistryChangeWatch {
 public:
  explicit RegistryChangeWatch(QString keyPath) : keyPath_(std::move(keyPath)) {}

  // True on the first call, and afterwards unless the files read exactly as at the call before:
  // so also whenever the key cannot be opened or a file cannot be read.
  bool Changed();

 private:
  QString keyPath_;
  QByteArrayList pathInputs_;
  VantrelRegistry key_;  // opened at the first call
  RegistryContents contents_;
};

}  // namespace vantrel
