/*
 * Collects the trusted update keys: first the build's own list, then the administrator's registry
 * setting, each split by SplitKeys.
 */
#include "autoupdate/TrustedKeys.h"

#include "platform/VantrelRegistry.h"

namespace vantrel::autoupdate {

namespace {

QStringList SplitKeys(const QString& text) {
  QStringList keys;
  // Blank entries from doubled or trailing ";" are dropped, so "a; ;b;" gives "a" and "b".
  for (const QString& key : text.split(QLatin1Char(';'))) {
    if (!key.trimmed().isEmpty()) keys.append(key.trimmed());
  }
  return keys;
}

}  // namespace

QStringList TrustedUpdateKeys() {
  VantrelRegistry registry;
  registry.SetRootPath(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelUpdateOCX"));
  return SplitKeys(QStringLiteral(VANTREL_RELEASE_UPDATE_KEYS)) +
         SplitKeys(registry.AdministratorValue(QStringLiteral("Trusted keys")));
}

}  // namespace vantrel::autoupdate
