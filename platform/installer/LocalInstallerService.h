#pragma once

#include "platform/installer/InstalledProducts.h"
#include "platform/installer/InstallerService.h"

namespace vantrel {

struct OpenedPackage;

// Our own installer: it reads packages with libmsi and libgcab, writes their files itself and
// keeps its list of installed products in the settings store. Every failure is explained on
// the diagnostic output (stderr) and leaves the files and the list as they were.
class LocalInstallerService : public InstallerService {
 public:
  std::unique_ptr<InstallerDatabase> OpenDatabase(const QString& packagePath) override;
  QStringList RelatedProducts(const QString& upgradeCode) override;
  int Install(const QString& packagePath, const QString& targetFolder) override;
  int Remove(const QString& productCode) override;
  int Repair(const QString& packagePath) override;

 private:
  // Places the package's files below the folder, all of them or, when repairing, those that
  // are missing or older than the package's; records the product when they are in place.
  int PlaceAndRecord(const OpenedPackage& package, const QString& targetFolder, bool repairing);
  // Deletes the files no other installed product lists; the ones that could not be deleted
  // come back.
  QStringList DeleteUnshared(const QStringList& files, const QString& productCode,
                             const QString& targetFolder);
  // The installed products whose target is that folder.
  std::vector<InstalledProduct> ProductsIn(const QString& targetFolder) const;
  // Whether the installer made the folder for a product installed in it.
  bool MadeByUs(const QString& targetFolder) const;

  InstalledProducts products_;
};

}  // namespace vantrel
