#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedPrompter.h"
#include "UpdateServer.h"
#include "autoupdate/VantrelAutoUpdate.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {

// The machine's installer as the control sees it: packages whose first bytes name their upgrade
// code, and a fixed list of installed products.
class FakeInstaller : public InstallerService {
 public:
  struct Record {
    QStringList OpenedPackages;
    QStringList AskedUpgradeCodes;
  };

  FakeInstaller(Record& record, QStringList related) : record_(record), related_(related) {}

  std::unique_ptr<InstallerDatabase> OpenDatabase(const QString& packagePath) override;
  QStringList RelatedProducts(const QString& upgradeCode) override {
    record_.AskedUpgradeCodes.append(upgradeCode);
    return related_;
  }
  int Install(const QString&, const QString&) override { return 0; }
  int Remove(const QString&) override { return 0; }
  int Repair(const QString&) override { return 0; }

 private:
  Record& record_;
  QStringList related_;
};

// A package the fake installer opens: "PACKAGE" and the upgrade code on its first line.
QByteArray FakePackage(const QString& upgradeCode);

// An update control served by a local update server, with a signing key the machine trusts, a
// helper program that leaves a copy of what it was given, and a temporary folder of its own.
class ControlFixture : public ::testing::Test {
 protected:
  ControlFixture();

  // A catalogue with the one line "Toy=version=address of packageName".
  void PublishCatalogue(const QString& version, const QString& packageName);
  // Puts the package on the server with a signature of the trusted key for that comment.
  void PublishSignedPackage(const QString& name, const QByteArray& bytes,
                            const QString& trustedComment);

  std::unique_ptr<autoupdate::VantrelAutoUpdate> MakeControl(const QString& version = "1.0.0");

  // The folders the control made for its updates under the temporary folder.
  QStringList UpdateFolders() const;
  // What the helper received: the hand-off file's lines, empty while it has not run.
  QStringList HandOffReceived() const;
  QString HelperStartedAs() const;

  TemporaryRegistry registry_;
  QTemporaryDir received_;
  UpdateServer server_;
  SigningKey key_;
  ScriptedPrompter prompter_;
  FakeInstaller::Record installer_;
  QStringList relatedProducts_;
  bool installerMissing_ = false;
  RedirectedTempFolder temporary_;
};

}  // namespace vantrel::testing
