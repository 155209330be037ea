#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantrel {

struct InstalledProduct {
  QString ProductCode;
  QString UpgradeCode;
  QString ProductName;
  QString Version;
  QString TargetFolder;
  QStringList Files;           // full paths of the files it installed
  qint32 Sequence = 0;         // installation order
  bool CreatedTarget = false;  // the installer made the target folder for it or a product before
};

// The list of installed products, kept in the settings store's machine-wide root:
//   HKEY_LOCAL_MACHINE\Software\Morvane\VantrelInstaller\Products\{PRODUCT-CODE}
// with the string values "UpgradeCode", "ProductName", "Version", "TargetFolder", the numbers
// "Sequence" and "CreatedTarget" (1 when the installer made the target folder), and a subkey
// "Files" whose values "1", "2", ... name the installed files. Each change of a product is one
// atomic write of the settings file.
class InstalledProducts {
 public:
  static const QString& KeyPath();

  // In installation order.
  std::vector<InstalledProduct> All() const;
  std::optional<InstalledProduct> Find(const QString& productCode) const;
  // Adds or replaces the product; a product already listed keeps its place in the order. False
  // when the list could not be saved.
  bool Record(InstalledProduct product);
  bool Forget(const QString& productCode);
};

}  // namespace vantrel
