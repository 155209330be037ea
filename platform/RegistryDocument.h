#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace vantrel {

// A string value or a 32-bit number; the two kinds are never read as each other.
using RegistryData = std::variant<QString, qint32>;

struct RegistryValue {
  QString Name;  // empty for the key's unnamed value
  RegistryData Data;

  bool operator==(const RegistryValue&) const = default;
};

// One key and its values in the order they were first written. Value names compare without
// regard to case and keep the case they were first written in.
class RegistryKey {
 public:
  explicit RegistryKey(QString path) : path_(std::move(path)) {}

  const QString& Path() const { return path_; }
  const std::vector<RegistryValue>& Values() const { return values_; }

  const RegistryValue* FindValue(const QString& name) const;
  void SetValue(const QString& name, const RegistryData& data);
  void RemoveValue(const QString& name);

  bool operator==(const RegistryKey& other) const {
    return path_ == other.path_ && values_ == other.values_;
  }

 private:
  QString path_;  // root name, then each subkey after a backslash
  std::vector<RegistryValue> values_;
  // Positions in values_ by case-folded name, so that a key of many values reads in linear time.
  QHash<QString, qsizetype> valueIndex_;
};

// The keys of one settings file, read from and written as REGEDIT4 text in UTF-8:
//   [HKEY_CURRENT_USER\Software\Morvane\VantrelCrossword]
//   "Font"="Arial"
//   "Box size"=dword:00000019
// Key paths compare without regard to case and keep the case they were first written in. A key's
// parents need no section of their own.
class RegistryDocument {
 public:
  // Lines that cannot be read are skipped, so a damaged file loses only those lines.
  static RegistryDocument Parse(const QByteArray& text);
  QByteArray Serialize() const;

  const RegistryKey* FindKey(const QString& path) const;
  RegistryKey* FindKey(const QString& path);
  RegistryKey& EnsureKey(const QString& path);
  // Removes the key together with every key below it.
  void RemoveKey(const QString& path);
  // The names of the keys directly below the path, whether or not it has a section itself.
  QStringList Subkeys(const QString& path) const;

  bool operator==(const RegistryDocument& other) const { return keys_ == other.keys_; }

 private:
  // Positions rather than pointers, as adding a key moves the others.
  std::optional<qsizetype> KeyIndex(const QString& path) const;
  qsizetype EnsureKeyIndex(const QString& path);

  std::vector<RegistryKey> keys_;
  // Positions in keys_ by case-folded path, so that a file of many keys reads in linear time.
  QHash<QString, qsizetype> keyIndex_;
};

// The contents of a key's settings files at one moment, the user's first, a file that cannot be
// read as null: equal to the contents at another moment when no file changed in between.
using RegistryContents = std::vector<std::shared_ptr<const RegistryDocument>>;

// The path of the key relativePath below parent. Empty parts, from doubled, leading or trailing
// backslashes, are skipped, so the result equals parent when relativePath names nothing.
QString KeyPathBelow(const QString& parent, const QString& relativePath);

}  // namespace vantrel
