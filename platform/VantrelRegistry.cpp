#include "platform/VantrelRegistry.h"

#include "platform/RegistryFile.h"

namespace vantrel {

VantrelRegistry::VantrelRegistry() = default;
VantrelRegistry::~VantrelRegistry() = default;

void VantrelRegistry::SetRootPath(const QString& path) {
  Reset();
  rootPath_ = path.trimmed();
  if (rootPath_.endsWith(u'\\')) rootPath_.chop(1);
  const qsizetype separator = rootPath_.indexOf(u'\\');
  if (separator < 0) return;
  const QString rootName = rootPath_.first(separator).toUpper();
  const QString filePath = RegistryFilePath(rootName);
  if (filePath.isEmpty()) return;
  auto file = std::make_unique<RegistryFile>(filePath);
  const QString keyPath = KeyPathBelow(rootName, rootPath_.sliced(separator + 1));
  const bool exists = file->Document().FindKey(keyPath) != nullptr;
  if (!exists && !file->Change([&](RegistryDocument& keys) { keys.EnsureKey(keyPath); })) return;
  keyPath_ = keyPath;
  file_ = std::move(file);
}

void VantrelRegistry::Reset() {
  if (!IsOpen()) return;
  file_.reset();
  keyPath_.clear();
  rootPath_.clear();
}

const RegistryData* VantrelRegistry::StoredData(const QString& name) const {
  if (!IsOpen()) return nullptr;
  const RegistryKey* key = file_->Document().FindKey(keyPath_);
  const RegistryValue* value = key ? key->FindValue(name) : nullptr;
  return value ? &value->Data : nullptr;
}

QString VantrelRegistry::Value(const QString& name) const {
  const auto* text = std::get_if<QString>(StoredData(name));
  return text ? *text : QString();
}

QString VantrelRegistry::GetValue(const QString& name, const QString& defaultText) const {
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
  file_->Change([&](RegistryDocument& keys) { keys.EnsureKey(keyPath_).SetValue(name, data); });
}

void VantrelRegistry::DeleteValue(const QString& name) {
  if (!IsOpen()) return;
  file_->Change([&](RegistryDocument& keys) {
    if (RegistryKey* key = keys.FindKey(keyPath_)) key->RemoveValue(name);
  });
}

void VantrelRegistry::DeleteKey(const QString& name) {
  if (!IsOpen()) return;
  const QString subkeyPath = KeyPathBelow(keyPath_, name);
  if (subkeyPath == keyPath_) return;
  file_->Change([&](RegistryDocument& keys) { keys.RemoveKey(subkeyPath); });
}

void VantrelRegistry::GetAllValues(std::vector<RegistryValueText>& values) const {
  if (!IsOpen()) return;
  values.clear();
  if (const RegistryKey* key = file_->Document().FindKey(keyPath_)) {
    for (const RegistryValue& value : key->Values()) {
      const auto* text = std::get_if<QString>(&value.Data);
      values.push_back({value.Name, text ? *text : QString::number(std::get<qint32>(value.Data))});
    }
  }
  if (values.empty()) values.push_back({});
}

void VantrelRegistry::GetAllSubkeys(QStringList& subkeys) const {
  if (!IsOpen()) return;
  subkeys = file_->Document().Subkeys(keyPath_);
  if (subkeys.isEmpty()) subkeys.append(QString());
}

}  // namespace vantrel
