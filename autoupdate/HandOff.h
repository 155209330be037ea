#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantrel::autoupdate {

// The name the package is saved under: the address after its last "/", query text and all, or
// the whole address when it has none. A name that would not name a file of its own (empty, "."
// or "..") becomes "package.msi".
QString PackageFileName(const QString& packageUrl);

// "Setup", the number fraction × 32000 rounded, in upper-case hexadecimal, and ".txt"; fraction
// is uniform in [0, 1).
QString HandOffFileName(double fraction);

// What the installer helper needs, one line each: the folder to install into, the package, the
// command that restarts the product (empty when there is no program to restart) and the
// installed products the package replaces, joined by ",".
QStringList HandOffLines(const QString& appPath, const QString& packagePath, const QString& appExe,
                         const QStringList& oldProductCodes);

// The lines, each ended by CR LF, in the ANSI code page; in UTF-8 when a path holds a character
// the code page cannot, so that the helper never gets a path with "?" in it.
QByteArray HandOffText(const QStringList& lines);

}  // namespace vantrel::autoupdate
