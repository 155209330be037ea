#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/RegistryDocument.h"

namespace vantrel {

class RegistryStore;

// One row of VantrelRegistry::GetAllValues: a value's name and its data as text.
struct RegistryValueText {
  QString Name;
  QString Data;
};

// Every read and write of the settings goes through a VantrelRegistry: create one, open a key
// by assigning a path such as "HKEY_CURRENT_USER\Software\...", read or write, let it go. The
// store never reports errors: a closed object reads as missing and ignores writes, and a value
// of the other kind (a string read as a number, a number read as a string) reads as missing.
// Value names compare without regard to case.
class VantrelRegistry {
 public:
  VantrelRegistry();
  ~VantrelRegistry();
  VantrelRegistry(const VantrelRegistry&) = delete;
  VantrelRegistry& operator=(const VantrelRegistry&) = delete;

  // The path last assigned, trimmed and without a trailing backslash.
  const QString& RootPath() const { return rootPath_; }
  // Opens the key, creating it and its parents when missing. The root name before the first
  // backslash is one of HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS,
  // HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG and HKEY_DYN_DATA in any case; any other path,
  // or a key that cannot be created, leaves the object closed.
  void SetRootPath(const QString& path);
  bool IsOpen() const { return store_ != nullptr; }
  // Closes an open key and empties RootPath; nothing when closed.
  void Reset();

  // Empty when closed, missing or stored empty.
  QString Value(const QString& name) const;
  // defaultText when missing; an existing empty value stays empty; empty when closed.
  QString GetValue(const QString& name, const QString& defaultText) const;
  void SetValue(const QString& name, const QString& text);
  // As Value, but only as the machine's administrator set it: a value the user's own programs
  // wrote is not seen, so that they cannot plant a setting that decides what to trust. Empty for
  // a key of the current user.
  QString AdministratorValue(const QString& name) const;

  // 0 when closed or missing.
  qint32 ValueLong(const QString& name) const;
  // defaultNumber when missing; 0 when closed.
  qint32 GetValueLong(const QString& name, qint32 defaultNumber) const;
  void SetValueLong(const QString& name, qint32 number);

  void DeleteValue(const QString& name);
  // Removes the key of that name below the open key, with everything below it. A name that
  // names no key below (empty, only backslashes) removes nothing.
  void DeleteKey(const QString& name);

  // Nothing when closed. Otherwise every value of the key, numbers in decimal; with no values a
  // single row with empty name and data.
  void GetAllValues(std::vector<RegistryValueText>& values) const;
  // Nothing when closed. Otherwise the names of the key's subkeys; with none a single empty name.
  void GetAllSubkeys(QStringList& subkeys) const;

  // The contents of the files the open key lives in, with one look at each, to tell cheaply
  // whether they changed since an earlier look; empty when closed.
  RegistryContents Contents() const;

 private:
  // Valid until the next access to the file; null when closed or missing.
  const RegistryData* StoredData(const QString& name) const;
  void Store(const QString& name, const RegistryData& data);

  QString rootPath_;
  QString keyPath_;  // the open key as the settings file names it
  // Reading refreshes the files' cached contents, so even reads go through a non-const store.
  std::unique_ptr<RegistryStore> store_;
};

}  // namespace vantrel
