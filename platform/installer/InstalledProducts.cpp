/*
 * Keeps the installed-product list in the machine-wide registry file, with one key per product
 * code below KeyPath and a Files subkey under each. Every method opens a fresh RegistryFile. Reads
 * go through ReadProduct, which turns a key's values into an InstalledProduct. Writes hand
 * RegistryFile::Change a callback that edits the document.
 */
#include "platform/installer/InstalledProducts.h"

#include <algorithm>

#include "platform/RegistryFile.h"
#include "platform/RegistryPaths.h"
#include "platform/installer/PackageLayout.h"

namespace vantrel {
namespace {

const QString kRoot = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kFiles = QStringLiteral("Files");

RegistryFile MachineFile() { return RegistryFile(RegistryFilePath(kRoot)); }

// Codes are upper-cased for the key, so a code given in any case names the same key.
QString ProductKey(const QString& productCode) {
  return KeyPathBelow(InstalledProducts::KeyPath(), productCode.toUpper());
}

// A missing value, or a value of another type, reads as an empty string.
QString Text(const RegistryKey& key, const QString& name) {
  const RegistryValue* value = key.FindValue(name);
  const auto* text = value ? std::get_if<QString>(&value->Data) : nullptr;
  return text ? *text : QString();
}

// A missing value, or one that is not a number, reads as 0.
qint32 Number(const RegistryKey& key, const QString& name) {
  const RegistryValue* value = key.FindValue(name);
  const auto* number = value ? std::get_if<qint32>(&value->Data) : nullptr;
  return number ? *number : 0;
}

std::optional<InstalledProduct> ReadProduct(const RegistryDocument& document,
                                            const QString& productCode) {
  const RegistryKey* key = document.FindKey(ProductKey(productCode));
  if (!key) return std::nullopt;
  InstalledProduct product;
  product.ProductCode = productCode.toUpper();
  product.UpgradeCode = Text(*key, QStringLiteral("UpgradeCode"));
  product.ProductName = Text(*key, QStringLiteral("ProductName"));
  product.Version = Text(*key, QStringLiteral("Version"));
  product.TargetFolder = Text(*key, QStringLiteral("TargetFolder"));
  product.Sequence = Number(*key, QStringLiteral("Sequence"));
  // Only the exact number 1 counts as true.
  product.CreatedTarget = Number(*key, QStringLiteral("CreatedTarget")) == 1;
  if (const RegistryKey* files = document.FindKey(KeyPathBelow(key->Path(), kFiles))) {
    // Files come in the order Values() gives them, and values that are not strings are skipped.
    for (const RegistryValue& file : files->Values()) {
      if (const auto* path = std::get_if<QString>(&file.Data)) product.Files.append(*path);
    }
  }
  return product;
}

}  // namespace

const QString& InstalledProducts::KeyPath() {
  static const QString path =
      KeyPathBelow(kRoot, QStringLiteral("Software\\Morvane\\VantrelInstaller\\Products"));
  return path;
}

std::vector<InstalledProduct> InstalledProducts::All() const {
  RegistryFile file = MachineFile();
  const RegistryDocument& document = file.Document();
  std::vector<InstalledProduct> products;
  for (const QString& code : document.Subkeys(KeyPath())) {
    // Only codes are keys here; anything else was not written by us.
    if (!IsInstallerCode(code)) continue;
    if (std::optional<InstalledProduct> product = ReadProduct(document, code)) {
      products.push_back(*product);
    }
  }
  // stable_sort keeps the subkey order among equal sequences, for example two products that both
  // read as 0.
  std::stable_sort(
      products.begin(), products.end(),
      [](const InstalledProduct& a, const InstalledProduct& b) { return a.Sequence < b.Sequence; });
  return products;
}

std::optional<InstalledProduct> InstalledProducts::Find(const QString& productCode) const {
  // A code that is not an installer code gives nothing without reading the file.
  if (!IsInstallerCode(productCode)) return std::nullopt;
  RegistryFile file = MachineFile();
  return ReadProduct(file.Document(), productCode);
}

bool InstalledProducts::Record(InstalledProduct product) {
  RegistryFile file = MachineFile();
  return file.Change([&](RegistryDocument& document) {
    const std::optional<InstalledProduct> earlier = ReadProduct(document, product.ProductCode);
    // A listed product keeps its sequence. A new one gets one more than the highest found: with
    // products at 1 and 3 it gets 4, and the first product ever gets 1.
    qint32 sequence = earlier ? earlier->Sequence : 0;
    if (!earlier) {
      for (const QString& code : document.Subkeys(KeyPath())) {
        // Subkeys that do not read as products are skipped.
        if (auto other = ReadProduct(document, code))
          sequence = std::max(sequence, other->Sequence);
      }
      ++sequence;
    }
    const QString path = ProductKey(product.ProductCode);
    // Removing the key first drops values and Files entries from the earlier record, so a shorter
    // file list leaves no old numbered entries.
    document.RemoveKey(path);
    RegistryKey& key = document.EnsureKey(path);
    key.SetValue(QStringLiteral("UpgradeCode"), product.UpgradeCode);
    key.SetValue(QStringLiteral("ProductName"), product.ProductName);
    key.SetValue(QStringLiteral("Version"), product.Version);
    key.SetValue(QStringLiteral("TargetFolder"), product.TargetFolder);
    key.SetValue(QStringLiteral("Sequence"), sequence);
    key.SetValue(QStringLiteral("CreatedTarget"), qint32(product.CreatedTarget ? 1 : 0));
    RegistryKey& files = document.EnsureKey(KeyPathBelow(path, kFiles));
    for (qsizetype i = 0; i < product.Files.size(); ++i) {
      // Value names count from 1 in list order.
      files.SetValue(QString::number(i + 1), product.Files[i]);
    }
  });
}

bool InstalledProducts::Forget(const QString& productCode) {
  RegistryFile file = MachineFile();
  return file.Change(
      [&](RegistryDocument& document) { document.RemoveKey(ProductKey(productCode)); });
}

}  // namespace vantrel
