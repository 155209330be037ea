#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace vantrel::autoupdate {

// A version as the update catalogue and the control keep it: three signed 32-bit numbers.
struct ProductVersion {
  qint32 Major = 0;
  qint32 Minor = 0;
  qint32 Revision = 0;

  // "major.minor.revision" in decimal.
  QString Text() const;
  // Compared part by part as numbers, so 1.10.0 is newer than 1.9.7.
  bool IsNewerThan(const ProductVersion& other) const;
};

// A product's line of the catalogue: "name=major.minor.revision=package address".
struct CatalogueEntry {
  ProductVersion Version;
  QString PackageUrl;
};

// The catalogue's text in the ANSI code page, split at CR LF; no lines for no data.
QStringList SplitCatalogue(const QByteArray& data);

// The first line that starts with the product name, in any capitals, directly followed by "=".
// Nothing is trimmed. Version parts that are missing or not whole numbers read as 0, further
// parts are ignored; a line without a second "=" names no package.
std::optional<CatalogueEntry> FindCatalogueEntry(const QStringList& lines, const QString& appName);

// A version part as the control stores its version properties: the text's whole number, 0 when
// it is none.
qint32 VersionNumber(const QString& text);

}  // namespace vantrel::autoupdate
