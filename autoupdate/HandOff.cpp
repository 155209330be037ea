/*
 * Builds what the installer helper is started with: the package's file name, a random hand-off
 * file name, and that file's four lines and bytes. PackageHandOff.cpp calls these and writes the
 * text into the update folder.
 */
#include "autoupdate/HandOff.h"

#include <QDir>
#include <cmath>

#include "platform/AnsiCodePage.h"

namespace vantrel::autoupdate {

QString PackageFileName(const QString& packageUrl) {
  // Without a "/", lastIndexOf gives -1, so mid starts at 0 and keeps the whole address. A
  // trailing "/" leaves an empty name.
  const QString name = packageUrl.mid(packageUrl.lastIndexOf(QLatin1Char('/')) + 1);
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
    return QStringLiteral("package.msi");
  }
  return name;
}

QString HandOffFileName(double fraction) {
  // For example, fraction 0.5 gives 16000, which is hex "3E80", so the name is "Setup3E80.txt".
  const auto number = static_cast<qint64>(std::lround(fraction * 32000));
  return QStringLiteral("Setup") + QString::number(number, 16).toUpper() + QStringLiteral(".txt");
}

QStringList HandOffLines(const QString& appPath, const QString& packagePath, const QString& appExe,
                         const QStringList& oldProductCodes) {
  const QString restartCommand =
      appExe.isEmpty() ? QString() : QDir::toNativeSeparators(appPath + QLatin1Char('/') + appExe);
  return {appPath, packagePath, restartCommand, oldProductCodes.join(QLatin1Char(','))};
}

QByteArray HandOffText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  if (const auto bytes = EncodeAnsiUnambiguously(text, LocaleAnsiCodePage())) return *bytes;
  return text.toUtf8();
}

}  // namespace vantrel::autoupdate
