/*
 * Returns the machine-wide "Update URL" setting, read afresh at each call, or the built-in
 * catalogue address when that setting reads empty.
 */
#include "shell/about/CatalogueAddress.h"

#include "platform/VantrelRegistry.h"
#include "shell/SettingsKeys.h"

namespace vantrel {

QString CatalogueAddress() {
  VantrelRegistry registry;
  registry.SetRootPath(MachineKeyPath);
  const QString own = registry.Value(QStringLiteral("Update URL"));
  return own.isEmpty() ? UpdateCatalogueAddress : own;
}

}  // namespace vantrel
