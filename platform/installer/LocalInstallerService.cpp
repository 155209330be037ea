#include "platform/installer/LocalInstallerService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "platform/installer/FileTransaction.h"
#include "platform/installer/InstallerStatus.h"
#include "platform/installer/MsiDatabase.h"
#include "platform/installer/PackageExtractor.h"

namespace vantrel {

// A package read and unpacked into a staging folder, ready to be placed.
struct OpenedPackage {
  std::unique_ptr<MsiDatabase> Database;
  PackageLayout Layout;
  QTemporaryDir Staging;
  QHash<QString, StagedFile> Files;
};

namespace {

void Report(const QString& text) { qWarning("%s", qUtf8Printable(text)); }

QString AbsoluteFolder(const QString& folder) {
  return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QByteArray ReadWhole(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Status 0 with the package unpacked, or the failure's status.
int OpenPackage(const QString& packagePath, OpenedPackage& package) {
  package.Database = MsiDatabase::Open(packagePath);
  if (!package.Database) {
    Report(QStringLiteral("%1 cannot be opened as an installer package.").arg(packagePath));
    return InstallerStatus::PackageNotOpened;
  }
  QString problem;
  std::optional<PackageLayout> layout = ReadPackageLayout(*package.Database, problem);
  std::optional<QHash<QString, StagedFile>> files;
  if (layout && package.Staging.isValid()) {
    files = ExtractPackageFiles(*package.Database, packagePath, *layout, package.Staging.path(),
                                problem);
  } else if (layout) {
    problem = QStringLiteral("no temporary folder to unpack it in");
  }
  if (!files) {
    Report(QStringLiteral("%1 is not a valid installer package: %2.").arg(packagePath, problem));
    return InstallerStatus::PackageInvalid;
  }
  package.Layout = std::move(*layout);
  package.Files = std::move(*files);
  return InstallerStatus::Success;
}

bool IsMissingOrOlder(const QString& path, const StagedFile& staged) {
  const QFileInfo info(path);
  return !info.isFile() || (staged.Date.isValid() && info.lastModified().toSecsSinceEpoch() <
                                                         staged.Date.toSecsSinceEpoch());
}

}  // namespace

std::unique_ptr<InstallerDatabase> LocalInstallerService::OpenDatabase(const QString& packagePath) {
  return MsiDatabase::Open(packagePath);
}

QStringList LocalInstallerService::RelatedProducts(const QString& upgradeCode) {
  QStringList codes;
  if (upgradeCode.isEmpty()) return codes;
  for (const InstalledProduct& product : products_.All()) {
    if (product.UpgradeCode.compare(upgradeCode, Qt::CaseInsensitive) == 0) {
      codes.append(product.ProductCode);
    }
  }
  return codes;
}

int LocalInstallerService::Install(const QString& packagePath, const QString& targetFolder) {
  if (targetFolder.trimmed().isEmpty()) {
    Report(QStringLiteral("No target folder was given for %1.").arg(packagePath));
    return InstallerStatus::Failure;
  }
  OpenedPackage package;
  if (const int status = OpenPackage(packagePath, package)) return status;
  return PlaceAndRecord(package, AbsoluteFolder(targetFolder), false);
}

int LocalInstallerService::Repair(const QString& packagePath) {
  OpenedPackage package;
  if (const int status = OpenPackage(packagePath, package)) return status;
  const std::optional<InstalledProduct> installed = products_.Find(package.Layout.ProductCode);
  if (!installed) {
    Report(QStringLiteral("The product %1 of %2 is not installed.")
               .arg(package.Layout.ProductCode, packagePath));
    return InstallerStatus::UnknownProduct;
  }
  return PlaceAndRecord(package, installed->TargetFolder, true);
}

int LocalInstallerService::PlaceAndRecord(const OpenedPackage& package, const QString& targetFolder,
                                          bool repairing) {
  const PackageLayout& layout = package.Layout;
  const std::optional<InstalledProduct> earlier = products_.Find(layout.ProductCode);
  InstalledProduct product{layout.ProductCode,
                           layout.UpgradeCode,
                           layout.ProductName,
                           layout.ProductVersion,
                           targetFolder,
                           {},
                           0};
  FileTransaction transaction;
  for (const PackageFile& file : layout.Files) {
    const QString path = QDir(targetFolder).filePath(file.RelativePath);
    product.Files.append(path);
    const StagedFile& staged = package.Files.value(file.Key);
    if (repairing && !IsMissingOrOlder(path, staged)) continue;
    if (!transaction.Write(path, ReadWhole(staged.Path), staged.Date)) {
      transaction.Rollback();
      Report(QStringLiteral("%1 cannot be written; nothing was installed.").arg(path));
      return InstallerStatus::Failure;
    }
  }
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
  const QStringList remaining =
      DeleteUnshared(product->Files, product->ProductCode, product->TargetFolder);
  if (!remaining.isEmpty()) {
    InstalledProduct left = *product;
    left.Files = remaining;
    products_.Record(left);
    Report(QStringLiteral("%1 cannot be deleted.").arg(remaining.join(QStringLiteral(", "))));
    return InstallerStatus::Failure;
  }
  if (!products_.Forget(product->ProductCode)) {
    Report(QStringLiteral("The list of installed products cannot be saved."));
    return InstallerStatus::Failure;
  }
  return InstallerStatus::Success;
}

QStringList LocalInstallerService::DeleteUnshared(const QStringList& files,
                                                  const QString& productCode,
                                                  const QString& targetFolder) {
  // Like the platform's installer counting a shared component's users, a file that another
  // installed product also put in place stays until its last product goes.
  QSet<QString> shared;
  for (const InstalledProduct& other : products_.All()) {
    if (other.ProductCode != productCode)
      shared.unite(QSet<QString>(other.Files.begin(), other.Files.end()));
  }
  QStringList remaining;
  for (const QString& file : files) {
    if (shared.contains(file)) continue;
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
      remaining.append(file);
      continue;
    }
    RemoveEmptyFolders(QFileInfo(file).absolutePath(), targetFolder);
  }
  return remaining;
}

std::unique_ptr<InstallerService> CreateInstallerService() {
  return std::make_unique<LocalInstallerService>();
}

}  // namespace vantrel
