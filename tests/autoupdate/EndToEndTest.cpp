// The update as administrators and the program run it: a local update server, packages built
// with wixl and signed with minisign, the command-line host, the real installer helper and the
// installer service with its list of installed products.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "ToyPackages.h"
#include "UpdateServer.h"
#include "platform/VantrelRegistry.h"
#include "platform/installer/InstallerService.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {
namespace {

// Milliseconds for the real installer, host and helper, which each run as a separate process.
constexpr int kHelperWait = 60000;
const QString kProduct = QStringLiteral("Toy Product");

class EndToEndTest : public ::testing::Test {
 protected:
  // Installs 1.0.0 of the toy product with the real installer, then serves a 1.1.0 package and a
  // catalogue that names it; the package is left unsigned, so each test decides how it is signed.
  void SetUp() override {
    ASSERT_TRUE(server_.IsRunning());
    ASSERT_TRUE(key_.IsValid());
    TrustKeys({key_.PublicKey()});

    ASSERT_TRUE(QDir(work_.path()).mkdir(kProduct));
    // The program writes marker one folder above its own, into work_, so a restart can be seen
    // from outside.
    ASSERT_TRUE(
        ToyPackages::Write(ProductFolder() + QStringLiteral("/toy"),
                           "#!/bin/sh\necho restarted > \"$(dirname \"$0\")/../marker\"\n"));
    // Only the owner read and execute bits are set on the program.
    ASSERT_TRUE(QFile::setPermissions(ProductFolder() + QStringLiteral("/toy"),
                                      QFile::ReadOwner | QFile::ExeOwner));
    const QString version1 = toys_.Build(QStringLiteral("1.0.0"));
    ASSERT_FALSE(version1.isEmpty());
    QProcess msiexec;
    msiexec.start(QStringLiteral(VANTREL_MSIEXEC),
                  {QStringLiteral("/q"), QStringLiteral("/i"), version1,
                   QStringLiteral("TARGETDIR=") + ProductFolder()});
    ASSERT_TRUE(msiexec.waitForFinished(kHelperWait));
    ASSERT_EQ(msiexec.exitCode(), 0) << msiexec.readAllStandardError().constData();
    // The product codes installed under the toy upgrade code before any update; exactly one is
    // expected.
    oldProducts_ = InstalledToys();
    ASSERT_EQ(oldProducts_.size(), 1);

    const QString version2 = toys_.Build(QStringLiteral("1.1.0"));
    ASSERT_FALSE(version2.isEmpty());
    server_.Put(kPackage, ToyPackages::Read(version2));
    // The catalogue names the product by its full name, with its space, matching --app-name.
    server_.Put(QStringLiteral("updates.aul"),
                "Toy Product=1.1.0=" + server_.Url(kPackage).toLatin1() + "\r\n");
  }

  QString ProductFolder() const { return QDir(work_.path()).filePath(kProduct); }
  QString Served(const QString& name) const { return QDir(server_.Folder()).filePath(name); }
  QString Marker() const { return QDir(work_.path()).filePath(QStringLiteral("marker")); }
  QByteArray Installed(const QString& name) const {
    return ToyPackages::Read(QDir(ProductFolder()).filePath(name));
  }
  static QStringList InstalledToys() {
    return CreateInstallerService()->RelatedProducts(ToyPackages::kUpgradeCode);
  }
  // Runs the host for the installed 1.0.0 with further options; what it printed.
  QStringList RunHost(const QStringList& options) {
    // --url comes before the extra options, so a later --url replaces it, as the empty one in
    // HostReportsWhatTheCheckFound shows.
    return RunHostWith(QStringList{"--url", server_.Url(QStringLiteral("updates.aul"))} + options);
  }
  QStringList RunHostWith(const QStringList& options) {
    QProcess host;
    host.start(QStringLiteral(VANTREL_UPDATE_HOST),
               QStringList{"--app-name", kProduct, "--app-path", ProductFolder(), "--app-exe",
                           "toy", "--version", "1.0.0"} +
                   options);
    EXPECT_TRUE(host.waitForFinished(kHelperWait));
    hostExitCode_ = host.exitCode();
    hostErrors_ = QString::fromUtf8(host.readAllStandardError());
    // Empty lines are dropped, so no output gives an empty list.
    return QString::fromUtf8(host.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }

  const QString kPackage = QStringLiteral("Toy-1.1.0.msi");
  TemporaryRegistry registry_;
  QTemporaryDir work_;
  UpdateServer server_;
  SigningKey key_;
  ToyPackages toys_;
  QStringList oldProducts_;
  int hostExitCode_ = -1;
  QString hostErrors_;
  RedirectedTempFolder temporary_;
};

TEST_F(EndToEndTest, SignedUpdateIsInstalledAndTheProductRestarted) {
  // Signed with the trusted key and a comment that names the served version.
  ASSERT_TRUE(key_.Sign(Served(kPackage), QStringLiteral("Toy Product 1.1.0")));
  EXPECT_EQ(RunHost({"--silent", "--yes"}),
            (QStringList{"UpdatesFound 1.1.0", "BeforeClose", "CloseProgram"}));
  EXPECT_EQ(hostExitCode_, 0) << hostErrors_.toStdString();

  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Marker()); }, kHelperWait))
      << "the helper restarted the product";
  EXPECT_EQ(Installed(QStringLiteral("read me.txt")), QByteArray("Toy 1.1.0\n"));
  EXPECT_EQ(Installed(QStringLiteral("docs/notes.txt")), QByteArray("Notes of Toy 1.1.0\n"));
  const QStringList installed = InstalledToys();
  ASSERT_EQ(installed.size(), 1);
  // Exactly one product remains, and its code differs from the 1.0.0 one.
  EXPECT_NE(installed.front(), oldProducts_.front()) << "the old product was removed";
  EXPECT_TRUE(QTest::qWaitFor([&] { return temporary_.UpdateFolders().isEmpty(); }, kHelperWait))
      << "the helper removed its private folder with the hand-off file, the package and itself";
}

TEST_F(EndToEndTest, UnsignedOrTamperedUpdateInstallsNothing) {
  const QByteArray genuine = ToyPackages::Read(Served(kPackage));
  // The first pass leaves the package unsigned; the second signs it and then flips one bit in the
  // middle byte of what is served.
  const std::function<void()> publish[] = {
      [] {},
      [&] {
        ASSERT_TRUE(key_.Sign(Served(kPackage), QStringLiteral("Toy Product 1.1.0")));
        QByteArray tampered = genuine;
        // XOR with 1 changes the lowest bit: 0x41 becomes 0x40.
        tampered[tampered.size() / 2] = static_cast<char>(tampered[tampered.size() / 2] ^ 1);
        server_.Put(kPackage, tampered);
      },
  };
  for (const auto& publishPackage : publish) {
    publishPackage();
    EXPECT_EQ(RunHost({"--silent", "--yes"}), (QStringList{"UpdatesFound 1.1.0", "NoUpdates"}));
    EXPECT_EQ(hostExitCode_, 0);
  }
  // The host has ended, and without a private folder no helper was ever started.
  EXPECT_TRUE(temporary_.UpdateFolders().isEmpty());
  // No restart marker, the old files in place, and the product list unchanged.
  EXPECT_FALSE(QFile::exists(Marker()));
  EXPECT_EQ(Installed(QStringLiteral("read me.txt")), QByteArray("Toy 1.0.0\n"));
  EXPECT_FALSE(QFile::exists(QDir(ProductFolder()).filePath(QStringLiteral("docs"))));
  EXPECT_EQ(InstalledToys(), oldProducts_);
}

TEST_F(EndToEndTest, HostReportsWhatTheCheckFound) {
  EXPECT_EQ(RunHost({"--silent"}), QStringList{"UpdatesFound 1.1.0"});
  EXPECT_EQ(hostExitCode_, 0);
  // Checking from 1.1.0 against a 1.1.0 catalogue finds nothing; an empty URL fails before any
  // output, with a nonzero code and the message on stderr.
  EXPECT_EQ(RunHost({"--silent", "--version", "1.1.0"}), QStringList{"NoUpdates"});
  EXPECT_EQ(hostExitCode_, 0);
  EXPECT_EQ(RunHost({"--silent", "--url", ""}), QStringList{});
  EXPECT_NE(hostExitCode_, 0);
  EXPECT_TRUE(hostErrors_.contains(QStringLiteral("No update URL was specified.")))
      << hostErrors_.toStdString();
  EXPECT_EQ(InstalledToys(), oldProducts_);
}

TEST_F(EndToEndTest, HostWithoutAnAddressAsksTheMachinesCatalogue) {
  VantrelRegistry machine;
  machine.SetRootPath(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword"));
  // With no --url, the host reads Update URL from this machine key, set in the registry the
  // fixture provides.
  machine.SetValue(QStringLiteral("Update URL"), server_.Url(QStringLiteral("updates.aul")));
  EXPECT_EQ(RunHostWith({"--silent"}), QStringList{"UpdatesFound 1.1.0"});
  EXPECT_EQ(hostExitCode_, 0) << hostErrors_.toStdString();
}

TEST_F(EndToEndTest, HostTellsACheckThatCouldNotReachItsServerFromNoUpdates) {
  QTcpServer closed;
  // Listening and then closing gives a local port that nothing listens on, so the connection is
  // refused.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString address =
      QStringLiteral("http://127.0.0.1:%1/updates.aul").arg(closed.serverPort());
  closed.close();
  EXPECT_EQ(RunHostWith({"--silent", "--url", address}),
            QStringList{"CheckFailed: Connection refused"});
  // Exit code 3 and a CheckFailed line tell a failed connection apart from a plain NoUpdates.
  EXPECT_EQ(hostExitCode_, 3);
  EXPECT_EQ(InstalledToys(), oldProducts_);
}

}  // namespace
}  // namespace vantrel::testing
