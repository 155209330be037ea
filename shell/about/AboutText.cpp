/*
 * Formats the About window's texts: the version caption, the product's web address stripped of its
 * scheme and one trailing slash, and the address the web link opens.
 */
#include "shell/about/AboutText.h"

#include "files/ProductInfo.h"

namespace vantrel {

QString VersionCaption(int major, int minor, int revision) {
  return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString ProductWebLinkText() {
  QString text = QString::fromLatin1(ProductWebAddress);
  text.remove(0, text.indexOf(QStringLiteral("://")) + 3);
  if (text.endsWith(u'/')) text.chop(1);
  return text;
}

QString WebLinkAddress(const QString& linkText) {
  if (linkText.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive) ||
      linkText.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive)) {
    return linkText;
  }
  return QStringLiteral("http://") + linkText;
}

}  // namespace vantrel
