#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vantrel {

// A query opened on an installer package's database. Records come back one at a time; a
// record's fields are numbered from 1 as the installer numbers them (field 1 is
// fields.at(0)).
class InstallerView {
 public:
  virtual ~InstallerView() = default;
  virtual bool Execute() = 0;
  // The next record, or nothing when none is left (or the query failed).
  virtual std::optional<QStringList> Fetch() = 0;
  virtual void Close() = 0;
};

// An installer package opened read-only.
class InstallerDatabase {
 public:
  virtual ~InstallerDatabase() = default;
  // Null when the query cannot be prepared on this database.
  virtual std::unique_ptr<InstallerView> OpenView(const QString& query) = 0;
};

// The platform's package installer: what the update library asks of it before the hand-off,
// and what the installer helper runs. On Windows this is the system's installer; elsewhere it
// is our own service over the package format, with its own list of installed products.
class InstallerService {
 public:
  virtual ~InstallerService() = default;

  // Null when the file is missing or is not an installer package.
  virtual std::unique_ptr<InstallerDatabase> OpenDatabase(const QString& packagePath) = 0;
  // Product codes of the installed products sharing this upgrade code, in installation order.
  virtual QStringList RelatedProducts(const QString& upgradeCode) = 0;

  // The three operations the helper runs; each returns the installer's exit status, 0 for
  // success.
  virtual int Install(const QString& packagePath, const QString& targetFolder) = 0;
  virtual int Remove(const QString& productCode) = 0;
  virtual int Repair(const QString& packagePath) = 0;
};

// The installer service of this platform.
std::unique_ptr<InstallerService> CreateInstallerService();

}  // namespace vantrel
