/*
 * Compares each look at the key's files with the previous one, and reopens the key whenever the
 * environment that locates the files changes.
 */
#include "platform/RegistryChangeWatch.h"

#include <algorithm>

#include "platform/RegistryPaths.h"

namespace vantrel {

bool RegistryChangeWatch::Changed() {
  QByteArrayList pathInputs = RegistryPathInputs();
  if (!key_.IsOpen() || pathInputs != pathInputs_) {
    pathInputs_ = std::move(pathInputs);
    key_.SetRootPath(keyPath_);
    // Clearing the contents makes the first look after reopening report a change.
    contents_.clear();
  }
  RegistryContents contents = key_.Contents();
  const bool unreadable =
      contents.empty() || std::ranges::any_of(contents, [](const auto& file) { return !file; });
  const bool changed = unreadable || contents != contents_;
  contents_ = std::move(contents);
  return changed;
}

}  // namespace vantrel
