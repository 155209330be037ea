/*
 * Opens files and addresses with the desktop's default handler, after ShellTargetUrl turns the
 * argument into a URL.
 */
#include "platform/gui/QtShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace vantrel {

QUrl ShellTargetUrl(const QString& target) {
  const QUrl address(target);
  // A one-letter scheme, as in "C:/x", fails this test, so the text is taken as a path.
  if (address.isValid() && address.scheme().size() >= 2) return address;
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool QtShellOpen::OpenWithShell(const QString& pathOrUrl) {
  return QDesktopServices::openUrl(ShellTargetUrl(pathOrUrl));
}

}  // namespace vantrel
