/*
 * Reads the update catalogue: the bytes are decoded in the locale's ANSI code page and split into
 * lines, and the product's line is parsed into a version and a package address. ProductVersion
 * gives the text form and the ordering used to decide whether an update is newer.
 */
#include "autoupdate/Catalogue.h"

#include <tuple>

#include "platform/AnsiCodePage.h"

namespace vantrel::autoupdate {

QString ProductVersion::Text() const {
  return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

bool ProductVersion::IsNewerThan(const ProductVersion& other) const {
  // std::tie compares Major first, then Minor, then Revision.
  return std::tie(Major, Minor, Revision) > std::tie(other.Major, other.Minor, other.Revision);
}

QStringList SplitCatalogue(const QByteArray& data) {
  // Empty data gives no lines at all, rather than the single empty line that split would return.
  if (data.isEmpty()) return {};
  return DecodeAnsi(data, LocaleAnsiCodePage()).split(QStringLiteral("\r\n"));
}

qint32 VersionNumber(const QString& text) {
  bool ok = false;
  // " 7 " reads as 7. "7a" and numbers beyond the 32-bit range fail to convert and read as 0.
  const qint32 number = text.trimmed().toInt(&ok);
  return ok ? number : 0;
}

std::optional<CatalogueEntry> FindCatalogueEntry(const QStringList& lines, const QString& appName) {
  const QString key = appName.toLower() + QLatin1Char('=');
  for (const QString& line : lines) {
    // Only the prefix is lowercased and compared, so the rest of the line keeps its case.
    if (line.left(key.size()).toLower() != key) continue;
    const QString rest = line.mid(key.size());
    const qsizetype separator = rest.indexOf(QLatin1Char('='));
    const QStringList parts = rest.left(separator).split(QLatin1Char('.'));
    const auto part = [&parts](int index) {
      return index < parts.size() ? VersionNumber(parts.at(index)) : 0;
    };
    CatalogueEntry entry;
    entry.Version = ProductVersion{part(0), part(1), part(2)};
    if (separator >= 0) entry.PackageUrl = rest.mid(separator + 1);
    return entry;
  }
  return std::nullopt;
}

}  // namespace vantrel::autoupdate
