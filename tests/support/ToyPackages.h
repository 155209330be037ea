/*
 * Builds toy installer packages from an embedded WiX source. Build writes the four source files
 * into a folder named "source VERSION" inside one temporary folder, then runs wixl there with
 * defines that pick the version and whether the second set of files is included. It returns the
 * package path, or an empty string on any failure. Every source folder and package lives in
 * folder_, so the returned paths stay valid only as long as the ToyPackages object exists.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vantrel::testing {

// Installer packages of a toy product, built with wixl. Version 1.0.0 installs "read me.txt";
// later versions also install "docs/notes.txt" and the script "toy-tool". Both share one upgrade
// code, and each build has a product code of its own. Every file's text names the version it came
// with.
class ToyPackages {
 public:
  static constexpr const char* kUpgradeCode = "{6F1D2C3B-4A59-4E6F-8A7B-9C0D1E2F3A4B}";

  // Empty when wixl failed.
  QString Build(const QString& version) {
    // folder_ is the QTemporaryDir; this QDir only joins names onto its path.
    const QDir folder(folder_.path());
    const QString sources = folder.filePath(QStringLiteral("source ") + version);
    // Building the same version twice reuses this folder, and Write's Truncate overwrites the
    // older sources.
    if (!QDir().mkpath(sources)) return {};
    // For "1.1.0" this gives "Toy 1.1.0\n", so notes.txt holds "Notes of Toy 1.1.0\n" and the
    // script echoes the same line.
    const QByteArray text = "Toy " + version.toUtf8() + "\n";
    // The || chain stops at the first failed write, so wixl never runs on an incomplete source
    // folder.
    if (!Write(sources + QStringLiteral("/readme.txt"), text) ||
        !Write(sources + QStringLiteral("/notes.txt"), "Notes of " + text) ||
        !Write(sources + QStringLiteral("/tool.sh"), "#!/bin/sh\necho " + text) ||
        !Write(sources + QStringLiteral("/toy.wxs"), kSource)) {
      return {};
    }
    // The package name has a blank in it, for example "toy 1.0.5.msi", so any caller that splits
    // paths at blanks is put to the test.
    const QString package = folder.filePath(QStringLiteral("toy ") + version + ".msi");
    QStringList arguments{QStringLiteral("-D"), QStringLiteral("Version=") + version};
    // Second is defined for every version other than exactly "1.0.0", so "1.0.5" also gets
    // docs/notes.txt and toy-tool through the ifdef blocks.
    if (version != QStringLiteral("1.0.0")) {
      arguments << QStringLiteral("-D") << QStringLiteral("Second");
    }
    // "toy.wxs" and the Source attributes inside it are relative paths, so they resolve against
    // the working directory set on the next lines.
    arguments << QStringLiteral("-o") << package << QStringLiteral("toy.wxs");
    QProcess wixl;
    wixl.setWorkingDirectory(sources);
    wixl.start(QStringLiteral("wixl"), arguments);
    // The package counts as built only if wixl started, finished within 60 s, did not crash and
    // returned 0.
    const bool built = wixl.waitForFinished(60000) && wixl.exitStatus() == QProcess::NormalExit &&
                       wixl.exitCode() == 0;
    return built ? package : QString();
  }

  QString Folder() const { return folder_.path(); }

  // Truncate keeps a shorter rewrite from leaving old bytes at the end, and a short write counts
  // as failure.
  static bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
  }

  // A file that cannot be opened reads as "(missing)" rather than as empty, so a comparison with
  // an expected text fails and shows why.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }

 private:
  // Product Id "*" gives each build a new product code. UpgradeCode is kUpgradeCode without its
  // braces, and the two must stay equal. The component Guids are fixed, so the same components
  // carry over across versions.
  static constexpr const char* kSource = R"wxs(<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Toy Product" Language="1033" Version="$(var.Version)"
           Manufacturer="Morvane" UpgradeCode="6F1D2C3B-4A59-4E6F-8A7B-9C0D1E2F3A4B">
    <Package InstallerVersion="200" Compressed="yes" />
    <Media Id="1" Cabinet="toy.cab" EmbedCab="yes" />
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Component Id="ReadMe" Guid="5B0C63C1-1B7E-4C43-9E1A-0D6B7D1E2A01">
        <File Id="ReadMe" Name="read me.txt" Source="readme.txt" />
      </Component>
<?ifdef var.Second ?>
      <Directory Id="Docs" Name="docs">
        <Component Id="Notes" Guid="5B0C63C1-1B7E-4C43-9E1A-0D6B7D1E2A02">
          <File Id="Notes" Name="notes.txt" Source="notes.txt" />
        </Component>
      </Directory>
      <Component Id="Tool" Guid="5B0C63C1-1B7E-4C43-9E1A-0D6B7D1E2A03">
        <File Id="Tool" Name="toy-tool" Source="tool.sh" />
      </Component>
<?endif ?>
    </Directory>
    <Feature Id="Everything" Level="1">
      <ComponentRef Id="ReadMe" />
<?ifdef var.Second ?>
      <ComponentRef Id="Notes" />
      <ComponentRef Id="Tool" />
<?endif ?>
    </Feature>
  </Product>
</Wix>
)wxs";

  // This owns every source folder and package and is deleted with the object.
  QTemporaryDir folder_;
};

}  // namespace vantrel::testing
