/*
 * Installs, repairs and removes installer packages by unpacking each one into a private staging
 * folder and copying its files below a target folder, and keeps the list of installed products in
 * products_. Install and Repair both go through OpenPackage, which reads the package's tables and
 * unpacks its cabinets. They then call PlaceAndRecord, which checks that the staging folder is
 * unchanged, writes the files through one FileTransaction and records the product only after every
 * write has succeeded. Remove and reinstalls both delete files through DeleteUnshared, which
 * spares any file that another recorded product also lists. Each product records whether the
 * installer made its target folder, so the last Remove in that folder can delete the folder.
 */
#include "platform/installer/LocalInstallerService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "platform/PrivateFolder.h"
#include "platform/installer/FileTransaction.h"
#include "platform/installer/InstallerStatus.h"
#include "platform/installer/MsiDatabase.h"
#include "platform/installer/PackageExtractor.h"

namespace vantrel {

// A package read and unpacked into a private staging folder, ready to be placed.
struct OpenedPackage {
  // Removes the staging folder, when one was made, as the package object goes out of scope, so
  // Install and Repair drop it on every return path.
  ~OpenedPackage() {
    if (Staging) Staging->Remove();
  }

  std::unique_ptr<MsiDatabase> Database;
  PackageLayout Layout;
  // Made as the struct is built; when no private folder can be made this optional stays empty, and
  // OpenPackage reports an invalid package.
  std::optional<PrivateFolder> Staging = PrivateFolder::Create(QStringLiteral("VantrelInstall-"));
  // Staged files by File key; filled only when OpenPackage succeeds.
  QHash<QString, StagedFile> Files;
};

namespace {

// Every failure message of this file goes to Qt's warning output.
void Report(const QString& text) { qWarning("%s", qUtf8Printable(text)); }

QString AbsoluteFolder(const QString& folder) {
  // Makes the path absolute and drops "." parts, ".." parts and any trailing separator, so folders
  // given in different forms compare equal; e.g. "apps/./x/" with the current folder /home/u
  // becomes "/home/u/apps/x".
  return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QByteArray ReadWhole(const QString& path) {
  QFile file(path);
  // An unreadable file yields an empty array, not an error.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Status 0 with the package unpacked, or the failure's status.
int OpenPackage(const QString& packagePath, OpenedPackage& package) {
  package.Database = MsiDatabase::Open(packagePath);
  // A null database means the file could not be opened as a package, and no tables are read.
  if (!package.Database) {
    Report(QStringLiteral("%1 cannot be opened as an installer package.").arg(packagePath));
    return InstallerStatus::PackageNotOpened;
  }
  QString problem;
  std::optional<PackageLayout> layout = ReadPackageLayout(*package.Database, problem);
  std::optional<QHash<QString, StagedFile>> files;
  // Unpacking needs both a layout and a staging folder; when the layout cannot be read, problem
  // already holds ReadPackageLayout's reason.
  if (layout && package.Staging) {
    files = ExtractPackageFiles(*package.Database, packagePath, *layout, package.Staging->Path(),
                                problem);
  } else if (layout) {
    problem = QStringLiteral("no temporary folder that only this user can change to unpack it in");
  }
  // files stays empty in all three failure cases, so this one check covers an unreadable layout, a
  // missing staging folder and a failed extraction.
  if (!files) {
    Report(QStringLiteral("%1 is not a valid installer package: %2.").arg(packagePath, problem));
    return InstallerStatus::PackageInvalid;
  }
  package.Layout = std::move(*layout);
  package.Files = std::move(*files);
  // Success is 0, so callers treat any nonzero status as a failure to return unchanged.
  return InstallerStatus::Success;
}

// A link where the file belongs counts as missing: the file replaces it.
bool IsMissingOrOlder(const QString& path, const StagedFile& staged) {
  const QFileInfo info(path);
  // Age counts only when the cabinet gave a date, and the comparison is in whole seconds; e.g. a
  // file dated 10:00:05 and a staged date of 10:00:07 gives true, while an invalid staged date
  // gives true only for a missing file or a link.
  return info.isSymLink() || !info.isFile() ||
         (staged.Date.isValid() &&
          info.lastModified().toSecsSinceEpoch() < staged.Date.toSecsSinceEpoch());
}

QString RelativePath(const QString& targetFolder, const QString& path) {
  return QDir(targetFolder).relativeFilePath(path);
}

}  // namespace

std::unique_ptr<InstallerDatabase> LocalInstallerService::OpenDatabase(const QString& packagePath) {
  return MsiDatabase::Open(packagePath);
}

QStringList LocalInstallerService::RelatedProducts(const QString& upgradeCode) {
  QStringList codes;
  // An empty upgrade code matches nothing, so products recorded without one are never reported as
  // related.
  if (upgradeCode.isEmpty()) return codes;
  for (const InstalledProduct& product : products_.All()) {
    // Compared without regard to case, so the upper-cased codes that ReadPackageLayout stores
    // still match codes given in lower case.
    if (product.UpgradeCode.compare(upgradeCode, Qt::CaseInsensitive) == 0) {
      codes.append(product.ProductCode);
    }
  }
  return codes;
}

int LocalInstallerService::Install(const QString& packagePath, const QString& targetFolder) {
  // A blank or whitespace-only folder is refused before the package is opened.
  if (targetFolder.trimmed().isEmpty()) {
    Report(QStringLiteral("No target folder was given for %1.").arg(packagePath));
    return InstallerStatus::Failure;
  }
  OpenedPackage package;
  if (const int status = OpenPackage(packagePath, package)) return status;
  // The folder is made absolute once here, so the recorded TargetFolder and the file paths built
  // from it are absolute.
  return PlaceAndRecord(package, AbsoluteFolder(targetFolder), false);
}

int LocalInstallerService::Repair(const QString& packagePath) {
  OpenedPackage package;
  if (const int status = OpenPackage(packagePath, package)) return status;
  // Repair reuses the folder recorded at install time; a product code missing from the list cannot
  // be repaired.
  const std::optional<InstalledProduct> installed = products_.Find(package.Layout.ProductCode);
  if (!installed) {
    Report(QStringLiteral("The product %1 of %2 is not installed.")
               .arg(package.Layout.ProductCode, packagePath));
    return InstallerStatus::UnknownProduct;
  }
  // Passing true restricts writing to files that are missing or older.
  return PlaceAndRecord(package, installed->TargetFolder, true);
}

int LocalInstallerService::PlaceAndRecord(const OpenedPackage& package, const QString& targetFolder,
                                          bool repairing) {
  const PackageLayout& layout = package.Layout;
  // Read before Record replaces it, so the earlier file list is still there to compare with
  // afterwards.
  const std::optional<InstalledProduct> earlier = products_.Find(layout.ProductCode);
  // The file list is empty and CreatedTarget is false here; both are filled in below.
  InstalledProduct product{layout.ProductCode,
                           layout.UpgradeCode,
                           layout.ProductName,
                           layout.ProductVersion,
                           targetFolder,
                           {},
                           0};
  // The unpacked files are only as trustworthy as the folder they wait in.
  if (!package.Staging->IsIntact()) {
    Report(QStringLiteral("The folder %1 was changed while the package was unpacked; nothing was "
                          "installed.")
               .arg(package.Staging->Path()));
    return InstallerStatus::Failure;
  }
  // All writes go through one transaction, so a failure can undo the writes already made.
  FileTransaction transaction(targetFolder);
  for (const PackageFile& file : layout.Files) {
    const QString path = QDir(targetFolder).filePath(file.RelativePath);
    // Every layout file is listed, including files a repair skips, so the recorded list stays
    // complete.
    product.Files.append(path);
    // OpenPackage only succeeds when every layout key has a staged entry of the right size, so
    // this lookup finds one.
    const StagedFile& staged = package.Files.value(file.Key);
    if (repairing && !IsMissingOrOlder(path, staged)) continue;
    if (!transaction.Write(file.RelativePath, ReadWhole(staged.Path), staged.Date)) {
      transaction.Rollback();
      Report(QStringLiteral("%1 cannot be written; nothing was installed.").arg(path));
      return InstallerStatus::Failure;
    }
  }
  // The flag carries over from any product already recorded in the folder as its creator, so the
  // folder outlives every product installed in it.
  product.CreatedTarget = transaction.MadeTarget() || MadeByUs(targetFolder);
  // A list that cannot be saved also undoes the writes, so files and list stay consistent.
  if (!products_.Record(product)) {
    transaction.Rollback();
    Report(
        QStringLiteral("The list of installed products cannot be saved; nothing was installed."));
    return InstallerStatus::Failure;
  }
  // A product installed again, elsewhere or in another build, leaves no stale files behind.
  if (earlier) {
    QStringList stale;
    for (const QString& file : earlier->Files) {
      // Exact comparison of absolute paths; e.g. an earlier /a/x.dll that is now installed as
      // /b/x.dll is stale and deleted.
      if (!product.Files.contains(file)) stale.append(file);
    }
    DeleteUnshared(stale, product.ProductCode, earlier->TargetFolder);
  }
  return InstallerStatus::Success;
}

int LocalInstallerService::Remove(const QString& productCode) {
  const std::optional<InstalledProduct> product = products_.Find(productCode);
  if (!product) {
    Report(QStringLiteral("No installed product has the code %1.").arg(productCode));
    return InstallerStatus::UnknownProduct;
  }
  // Files that another product also lists are kept and do not count as remaining.
  const QStringList remaining =
      DeleteUnshared(product->Files, product->ProductCode, product->TargetFolder);
  if (!remaining.isEmpty()) {
    // The record keeps only the files still present, so a later Remove retries just those.
    InstalledProduct left = *product;
    left.Files = remaining;
    products_.Record(left);
    Report(QStringLiteral("%1 cannot be deleted.").arg(remaining.join(QStringLiteral(", "))));
    return InstallerStatus::Failure;
  }
  // The product is forgotten only after all of its unshared files are gone.
  if (!products_.Forget(product->ProductCode)) {
    Report(QStringLiteral("The list of installed products cannot be saved."));
    return InstallerStatus::Failure;
  }
  // The last product goes with the folder the installer made for it; a folder that was there
  // before stays.
  if (product->CreatedTarget && ProductsIn(product->TargetFolder).empty()) {
    // QDir::rmdir removes only an empty folder, so a folder still holding anything stays.
    QDir().rmdir(product->TargetFolder);
  }
  return InstallerStatus::Success;
}

QStringList LocalInstallerService::DeleteUnshared(const QStringList& files,
                                                  const QString& productCode,
                                                  const QString& targetFolder) {
  // Like the platform's installer counting a shared component's users, a file that another
  // installed product also put in place stays until its last product goes.
  QSet<QString> shared;
  // The product's own record is skipped, so its files do not count as shared with itself.
  for (const InstalledProduct& other : products_.All()) {
    if (other.ProductCode != productCode)
      shared.unite(QSet<QString>(other.Files.begin(), other.Files.end()));
  }
  QStringList remaining;
  for (const QString& file : files) {
    if (shared.contains(file)) continue;
    // Stored paths are absolute; RemoveFileBelow and RemoveEmptyFoldersBelow take them relative to
    // the target folder.
    const QString relative = RelativePath(targetFolder, file);
    if (!RemoveFileBelow(targetFolder, relative)) {
      remaining.append(file);
      continue;
    }
    // Passes the file's folder part; e.g. "bin" for "bin/app.exe", or "." for a file at the top.
    RemoveEmptyFoldersBelow(targetFolder, QFileInfo(relative).path());
  }
  return remaining;
}

std::vector<InstalledProduct> LocalInstallerService::ProductsIn(const QString& targetFolder) const {
  std::vector<InstalledProduct> products;
  for (const InstalledProduct& product : products_.All()) {
    // Both sides are normalised, so "/opt/x/" and "/opt/./x" name the same folder.
    if (AbsoluteFolder(product.TargetFolder) == AbsoluteFolder(targetFolder)) {
      products.push_back(product);
    }
  }
  return products;
}

bool LocalInstallerService::MadeByUs(const QString& targetFolder) const {
  const std::vector<InstalledProduct> products = ProductsIn(targetFolder);
  // True when any product in the folder was recorded as having had its folder made by the
  // installer.
  return std::any_of(products.begin(), products.end(),
                     [](const InstalledProduct& product) { return product.CreatedTarget; });
}

std::unique_ptr<InstallerService> CreateInstallerService() {
  return std::make_unique<LocalInstallerService>();
}

}  // namespace vantrel
