/*
 * Keeps an open key as a RegistryStore for its root plus the key's path inside that store.
 * SetRootPath opens the key and creates it when it is missing. Readers take a value only when it
 * holds the requested kind. Writers go through RegistryStore::Change. The object is closed exactly
 * while store_ is null: each method checks IsOpen or relies on StoredData returning null.
 */
#include "platform/VantrelRegistry.h"

#include "platform/RegistryStore.h"

namespace vantrel {

VantrelRegistry::VantrelRegistry() = default;
VantrelRegistry::~VantrelRegistry() = default;

void VantrelRegistry::SetRootPath(const QString& path) {
  // Closing first means that every early return below leaves the object closed.
  Reset();
  rootPath_ = path.trimmed();
  // Only one trailing backslash is removed: "HKEY_CURRENT_USER\Software\" becomes
  // "HKEY_CURRENT_USER\Software".
  if (rootPath_.endsWith(u'\\')) rootPath_.chop(1);
  const qsizetype separator = rootPath_.indexOf(u'\\');
  // A bare root name without a backslash leaves the object closed, but RootPath still reports it.
  if (separator < 0) return;
  const QString rootName = rootPath_.first(separator).toUpper();
  auto store = RegistryStore::ForRoot(rootName);
  if (!store) return;
  const QString keyPath = KeyPathBelow(rootName, rootPath_.sliced(separator + 1));
  // The file is written only when the key is missing, so opening an existing key leaves the file
  // untouched. A failed creation returns before store_ is set.
  if (!store->HasKey(keyPath) &&
      !store->Change([&](RegistryDocument& keys) { keys.EnsureKey(keyPath); })) {
    return;
  }
  keyPath_ = keyPath;
  store_ = std::move(store);
}

void VantrelRegistry::Reset() {
  if (!IsOpen()) return;
  store_.reset();
  keyPath_.clear();
  rootPath_.clear();
}

const RegistryData* VantrelRegistry::StoredData(const QString& name) const {
  return IsOpen() ? store_->FindData(keyPath_, name) : nullptr;
}

QString VantrelRegistry::Value(const QString& name) const {
  // std::get_if on a null pointer gives null, so a missing value and a number both read as empty.
  const auto* text = std::get_if<QString>(StoredData(name));
  return text ? *text : QString();
}

QString VantrelRegistry::AdministratorValue(const QString& name) const {
  const auto* text =
      IsOpen() ? std::get_if<QString>(store_->FindAdministratorData(keyPath_, name)) : nullptr;
  return text ? *text : QString();
}

QString VantrelRegistry::GetValue(const QString& name, const QString& defaultText) const {
  // Unlike a missing value, a closed object gives empty text and not defaultText.
  if (!IsOpen()) return {};
  const auto* text = std::get_if<QString>(StoredData(name));
  return text ? *text : defaultText;
}

qint32 VantrelRegistry::ValueLong(const QString& name) const {
  const auto* number = std::get_if<qint32>(StoredData(name));
  return number ? *number : 0;
}

qint32 VantrelRegistry::GetValueLong(const QString& name, qint32 defaultNumber) const {
  if (!IsOpen()) return 0;
  const auto* number = std::get_if<qint32>(StoredData(name));
  return number ? *number : defaultNumber;
}

void VantrelRegistry::SetValue(const QString& name, const QString& text) { Store(name, text); }

void VantrelRegistry::SetValueLong(const QString& name, qint32 number) { Store(name, number); }

void VantrelRegistry::Store(const QString& name, const RegistryData& data) {
  if (!IsOpen()) return;
  // Another copy of the program may have removed the key since it was opened.
  store_->Change([&](RegistryDocument& keys) { keys.EnsureKey(keyPath_).SetValue(name, data); });
}

void VantrelRegistry::DeleteValue(const QString& name) {
  if (!IsOpen()) return;
  store_->Change([&](RegistryDocument& keys) {
    if (RegistryKey* key = keys.FindKey(keyPath_)) key->RemoveValue(name);
  });
}

void VantrelRegistry::DeleteKey(const QString& name) {
  if (!IsOpen()) return;
  const QString subkeyPath = KeyPathBelow(keyPath_, name);
  // When the name adds no component, the path equals the open key's own path, and removing it
  // would delete the open key itself.
  if (subkeyPath == keyPath_) return;
  store_->Change([&](RegistryDocument& keys) { keys.RemoveKey(subkeyPath); });
}

void VantrelRegistry::GetAllValues(std::vector<RegistryValueText>& values) const {
  if (!IsOpen()) return;
  values.clear();
  for (const RegistryValue& value : store_->Values(keyPath_)) {
    const auto* text = std::get_if<QString>(&value.Data);
    // Data that is not text is shown as its number in decimal, so -5 becomes "-5".
    values.push_back({value.Name, text ? *text : QString::number(std::get<qint32>(value.Data))});
  }
  // Only an open object clears the caller's vector, so a closed one leaves it as it was.
  if (values.empty()) values.push_back({});
}

void VantrelRegistry::GetAllSubkeys(QStringList& subkeys) const {
  if (!IsOpen()) return;
  subkeys = store_->Subkeys(keyPath_);
  if (subkeys.isEmpty()) subkeys.append(QString());
}

RegistryContents VantrelRegistry::Contents() const {
  return IsOpen() ? store_->Contents() : RegistryContents();
}

}  // namespace vantrel
