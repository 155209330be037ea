/*
 * Serves one registry root from the user's own file, layered with an administrator's read-only
 * file for the machine-wide roots. Layers lists the own file first. Single lookups ask the
 * administrator first so that its values win, while merged listings lay administrator values over
 * the user's. Every change goes to the user's own file alone.
 */
#include "platform/RegistryStore.h"

#include <QSet>

#include "platform/RegistryPaths.h"

namespace vantrel {

namespace {

const RegistryData* DataIn(const RegistryDocument& document, const QString& keyPath,
                           const QString& name) {
  const RegistryKey* key = document.FindKey(keyPath);
  const RegistryValue* value = key ? key->FindValue(name) : nullptr;
  return value ? &value->Data : nullptr;
}

}  // namespace

std::unique_ptr<RegistryStore> RegistryStore::ForRoot(const QString& rootName) {
  const QString ownPath = RegistryFilePath(rootName);
  // A root that RegistryFilePath does not know gets no store.
  if (ownPath.isEmpty()) return nullptr;
  // With the whole store in one test folder both are the same file, which is then read twice
  // from the same cached snapshot.
  const bool machineWide = rootName != QStringLiteral("HKEY_CURRENT_USER");
  return std::make_unique<RegistryStore>(ownPath,
                                         machineWide ? AdministratorRegistryFilePath() : QString());
}

RegistryStore::RegistryStore(const QString& ownPath, const QString& administratorPath)
    : own_(ownPath) {
  // Without an administrator path the store has a single layer.
  if (!administratorPath.isEmpty()) administrator_.emplace(administratorPath);
}

std::vector<const RegistryDocument*> RegistryStore::Layers() {
  // Document may read a file again, and each pointer lasts only until the next Document call on
  // the same file.
  std::vector<const RegistryDocument*> layers = {&own_.Document()};
  if (administrator_) layers.push_back(&administrator_->Document());
  return layers;
}

bool RegistryStore::HasKey(const QString& keyPath) {
  for (const RegistryDocument* layer : Layers()) {
    if (layer->FindKey(keyPath)) return true;
  }
  return false;
}

const RegistryData* RegistryStore::FindData(const QString& keyPath, const QString& name) {
  if (const RegistryData* data = FindAdministratorData(keyPath, name)) return data;
  return DataIn(own_.Document(), keyPath, name);
}

const RegistryData* RegistryStore::FindAdministratorData(const QString& keyPath,
                                                         const QString& name) {
  return administrator_ ? DataIn(administrator_->Document(), keyPath, name) : nullptr;
}

std::vector<RegistryValue> RegistryStore::Values(const QString& keyPath) {
  RegistryKey merged(keyPath);
  for (const RegistryDocument* layer : Layers()) {
    if (const RegistryKey* key = layer->FindKey(keyPath)) {
      // Later layers overwrite earlier ones by folded name, so an administrator value replaces the
      // user's data but keeps the user's spelling and position.
      for (const RegistryValue& value : key->Values()) merged.SetValue(value.Name, value.Data);
    }
  }
  return merged.Values();
}

QStringList RegistryStore::Subkeys(const QString& keyPath) {
  QStringList subkeys;
  QSet<QString> seen;
  for (const RegistryDocument* layer : Layers()) {
    for (const QString& name : layer->Subkeys(keyPath)) {
      // Folded names catch the same subkey spelled in another case in the second layer.
      if (!seen.contains(name.toCaseFolded())) {
        seen.insert(name.toCaseFolded());
        subkeys.append(name);
      }
    }
  }
  return subkeys;
}

RegistryContents RegistryStore::Contents() {
  // Unlike Layers this uses CurrentDocument, so an unreadable file shows as null rather than as
  // its last contents, and RegistryChangeWatch counts that as a change.
  RegistryContents contents = {own_.CurrentDocument()};
  if (administrator_) contents.push_back(administrator_->CurrentDocument());
  return contents;
}

bool RegistryStore::Change(const std::function<void(RegistryDocument&)>& change) {
  return own_.Change(change);
}

}  // namespace vantrel
