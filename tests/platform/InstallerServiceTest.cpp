/*
 * Tests InstallerService on toy packages built at versions 1.0.0 and 1.1.0 that share one upgrade
 * code. The tests read a package's Property table through OpenDatabase, OpenView, Execute and
 * Fetch. They install, upgrade, repair and remove products looked up by upgrade code under a
 * "Program folder" in a temporary directory. The failure cases check that a failed install changes
 * neither that folder nor the product list, and that nothing is written or deleted through links.
 * A replaced file must keep its permissions.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ToyPackages.h"
#include "platform/installer/InstallerService.h"
#include "platform/installer/InstallerStatus.h"
#include "platform/installer/PackageLayout.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {
namespace {

// The upgrade code as the update library reads it before the hand-off.
QString UpgradeCodeOf(InstallerService& installer, const QString& package) {
  // Each failure stage has its own result: "(not a package)" or "(no view)", and an empty string
  // when no row names the upgrade code.
  std::unique_ptr<InstallerDatabase> database = installer.OpenDatabase(package);
  if (!database) return QStringLiteral("(not a package)");
  std::unique_ptr<InstallerView> view =
      database->OpenView(QStringLiteral("SELECT `Property`,`Value` FROM Property"));
  if (!view || !view->Execute()) return QStringLiteral("(no view)");
  while (std::optional<QStringList> record = view->Fetch()) {
    // Column 0 is Property and column 1 is Value, in the SELECT's order; the name compares in
    // lower case.
    if (record->at(0).toLower() == u"upgradecode") return record->at(1);
  }
  return {};
}

class InstallerServiceTest : public ::testing::Test {
 protected:
  // Both versions are built before each test. An ASSERT failure in SetUp stops the test before its
  // body runs.
  void SetUp() override {
    version1_ = toys_.Build(QStringLiteral("1.0.0"));
    version2_ = toys_.Build(QStringLiteral("1.1.0"));
    ASSERT_FALSE(version1_.isEmpty());
    ASSERT_FALSE(version2_.isEmpty());
  }

  // Target({}) passes an empty name and so gives the program folder itself.
  QString Target(const QString& name = QStringLiteral("read me.txt")) const {
    return QDir(work_.path()).filePath(QStringLiteral("Program folder/") + name);
  }
  // Product codes installed under the toys' upgrade code, in installation order.
  QStringList Related() const { return installer_->RelatedProducts(ToyPackages::kUpgradeCode); }
  int Install(const QString& package) { return installer_->Install(package, Target({})); }

  TemporaryRegistry store_;
  ToyPackages toys_;
  QTemporaryDir work_;
  QString version1_;
  QString version2_;
  // Members are built in declaration order, so store_ exists before the service is created.
  std::unique_ptr<InstallerService> installer_ = CreateInstallerService();
};

TEST_F(InstallerServiceTest, ReadsThePackagesUpgradeCodeAndRefusesWhatIsNoPackage) {
  EXPECT_EQ(UpgradeCodeOf(*installer_, version1_), ToyPackages::kUpgradeCode);
  const QString text = QDir(work_.path()).filePath(QStringLiteral("notes.msi"));
  ASSERT_TRUE(ToyPackages::Write(text, "not a package\r\n"));
  // A text file, a folder and a missing path all give no database. An invalid query gives no view.
  EXPECT_EQ(installer_->OpenDatabase(text), nullptr);
  EXPECT_EQ(installer_->OpenDatabase(work_.path()), nullptr);
  EXPECT_EQ(installer_->OpenDatabase(text + QStringLiteral(".missing")), nullptr);
  EXPECT_EQ(installer_->OpenDatabase(version1_)->OpenView(QStringLiteral("SELECT nonsense")),
            nullptr);
}

TEST_F(InstallerServiceTest, AnUpgradeInstallsOverTheOldProductWhichThenGoesWithoutTakingItsFiles) {
  ASSERT_EQ(Install(version1_), InstallerStatus::Success);
  EXPECT_EQ(ToyPackages::Read(Target()), "Toy 1.0.0\n");
  const QStringList first = Related();
  ASSERT_EQ(first.size(), 1);
  EXPECT_TRUE(IsInstallerCode(first[0]));

  ASSERT_EQ(Install(version2_), InstallerStatus::Success);
  EXPECT_EQ(ToyPackages::Read(Target()), "Toy 1.1.0\n");
  EXPECT_EQ(ToyPackages::Read(Target(QStringLiteral("docs/notes.txt"))), "Notes of Toy 1.1.0\n");
  const QStringList both = Related();
  ASSERT_EQ(both.size(), 2);
  EXPECT_EQ(both[0], first[0]) << "installation order";
  EXPECT_TRUE(installer_->RelatedProducts(QStringLiteral("{00000000-0000-0000-0000-000000000000}"))
                  .isEmpty());
  // An upgrade code in lower case finds the same products.
  EXPECT_EQ(installer_->RelatedProducts(QString(ToyPackages::kUpgradeCode).toLower()), both);

  // The new version still lists read me.txt, so removing the old one leaves it in place.
  EXPECT_EQ(installer_->Remove(first[0].toLower()), InstallerStatus::Success);
  EXPECT_EQ(Related(), QStringList{both[1]});
  EXPECT_EQ(ToyPackages::Read(Target()), "Toy 1.1.0\n");

  EXPECT_EQ(installer_->Remove(both[1]), InstallerStatus::Success);
  EXPECT_TRUE(Related().isEmpty());
  // The program folder is deleted once removing the last product empties it.
  EXPECT_FALSE(QFileInfo::exists(Target({}))) << "the emptied folder goes too";
  // Removing an already removed product, or an empty code, reports UnknownProduct.
  EXPECT_EQ(installer_->Remove(both[1]), InstallerStatus::UnknownProduct);
  EXPECT_EQ(installer_->Remove(QString()), InstallerStatus::UnknownProduct);
}

TEST_F(InstallerServiceTest, RepairRestoresMissingAndOlderFilesAndKeepsNewerOnes) {
  ASSERT_EQ(Install(version2_), InstallerStatus::Success);
  const QString notes = Target(QStringLiteral("docs/notes.txt"));
  // Both the file and its folder are gone, so the repair has to recreate both.
  ASSERT_TRUE(QFile::remove(notes));
  ASSERT_TRUE(QDir().rmdir(QFileInfo(notes).absolutePath()));
  ASSERT_TRUE(ToyPackages::Write(Target(), "older\n"));
  {
    QFile file(Target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Dated five years back, so the file counts as older than the package's copy.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addYears(-5),
                                 QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(installer_->Repair(version2_), InstallerStatus::Success);
  EXPECT_EQ(ToyPackages::Read(notes), "Notes of Toy 1.1.0\n");
  EXPECT_EQ(ToyPackages::Read(Target()), "Toy 1.1.0\n");

  // A file changed since it was installed is newer than the package's copy.
  ASSERT_TRUE(ToyPackages::Write(Target(), "edited by the user\n"));
  EXPECT_EQ(installer_->Repair(version2_), InstallerStatus::Success);
  EXPECT_EQ(ToyPackages::Read(Target()), "edited by the user\n");

  // Version 1.0.0 was never installed here.
  EXPECT_EQ(installer_->Repair(version1_), InstallerStatus::UnknownProduct);
}

TEST_F(InstallerServiceTest, AFailedInstallationChangesNothing) {
  const QDir work(work_.path());
  const QString truncated = work.filePath(QStringLiteral("truncated.msi"));
  // Drops the package's last 2000 bytes.
  ASSERT_TRUE(ToyPackages::Write(truncated, ToyPackages::Read(version2_).chopped(2000)));
  const QString text = work.filePath(QStringLiteral("text.msi"));
  ASSERT_TRUE(ToyPackages::Write(text, "Setup\r\n"));
  const QString aFile = work.filePath(QStringLiteral("a file"));
  ASSERT_TRUE(ToyPackages::Write(aFile, "in the way\n"));

  struct Case {
    const char* What;
    QString Package;
    QString Folder;
  } cases[] = {
      {"truncated package", truncated, Target({})},
      {"text file named .msi", text, Target({})},
      {"missing package", work.filePath(QStringLiteral("gone.msi")), Target({})},
      {"folder below a file", version2_, aFile + QStringLiteral("/Program folder")},
      {"no folder", version2_, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_NE(installer_->Install(c.Package, c.Folder), InstallerStatus::Success);
    // After each failure the program folder does not exist and no product is listed.
    EXPECT_FALSE(QFileInfo::exists(Target({})));
    EXPECT_TRUE(Related().isEmpty());
  }
}

TEST_F(InstallerServiceTest, AnUpgradeThatCannotWriteEveryFileLeavesTheOldVersionAsItWas) {
  ASSERT_EQ(Install(version1_), InstallerStatus::Success);
  const QStringList before = Related();
  // "docs" is taken by a file, so notes.txt cannot be written after read me.txt was.
  ASSERT_TRUE(ToyPackages::Write(Target(QStringLiteral("docs")), "in the way\n"));

  EXPECT_EQ(Install(version2_), InstallerStatus::Failure);
  EXPECT_EQ(ToyPackages::Read(Target()), "Toy 1.0.0\n");
  EXPECT_EQ(Related(), before);
  // Only the blocking file and the old read me.txt are present. Files of version 1.1.0 such as
  // toy-tool are absent, so the partial upgrade was undone.
  EXPECT_EQ(QDir(Target({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral("docs"), QStringLiteral("read me.txt")}));
}

TEST_F(InstallerServiceTest, NothingIsWrittenOrDeletedThroughALink) {
  const QDir work(work_.path());
  ASSERT_TRUE(work.mkpath(QStringLiteral("outside/docs")));
  const QString outsideFile = work.filePath(QStringLiteral("outside/file.txt"));
  const QString outsideNotes = work.filePath(QStringLiteral("outside/docs/notes.txt"));
  ASSERT_TRUE(ToyPackages::Write(outsideFile, "outside\n"));
  ASSERT_TRUE(QDir().mkpath(Target({})));
  // read me.txt is a link to a file outside, and docs is a link to a folder outside.
  ASSERT_TRUE(QFile::link(outsideFile, Target()));
  ASSERT_TRUE(QFile::link(work.filePath(QStringLiteral("outside/docs")), Target("docs")));

  // The linked folder would take notes.txt out of the target: nothing is installed, and the
  // link at read me.txt still points at its untouched file.
  EXPECT_EQ(Install(version2_), InstallerStatus::Failure);
  EXPECT_EQ(QFileInfo(Target()).symLinkTarget(), outsideFile);
  EXPECT_EQ(ToyPackages::Read(outsideFile), "outside\n");
  EXPECT_FALSE(QFileInfo::exists(outsideNotes));
  EXPECT_TRUE(Related().isEmpty());

  // A link where a file goes is replaced by the file.
  ASSERT_TRUE(QFile::remove(Target("docs")));
  ASSERT_EQ(Install(version2_), InstallerStatus::Success);
  // The read me.txt link is replaced by a real file, and the outside file keeps its text.
  EXPECT_FALSE(QFileInfo(Target()).isSymLink());
  EXPECT_EQ(ToyPackages::Read(Target()), "Toy 1.1.0\n");
  EXPECT_EQ(ToyPackages::Read(outsideFile), "outside\n");

  // Removing does not follow a folder that became a link either.
  ASSERT_TRUE(QDir(Target("docs")).removeRecursively());
  // The docs folder is now a link to the outside folder, which holds a notes.txt of its own.
  ASSERT_TRUE(QFile::link(work.filePath(QStringLiteral("outside/docs")), Target("docs")));
  ASSERT_TRUE(ToyPackages::Write(outsideNotes, "outside notes\n"));
  EXPECT_NE(installer_->Remove(Related().value(0)), InstallerStatus::Success);
  EXPECT_EQ(ToyPackages::Read(outsideNotes), "outside notes\n");
}

TEST_F(InstallerServiceTest, NewProgramsMayRunAndReplacedFilesKeepTheirPermissions) {
  ASSERT_EQ(Install(version1_), InstallerStatus::Success);
  // Only the owner may read and write, so the upgrade must not widen the permissions.
  const QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
  ASSERT_TRUE(QFile::setPermissions(Target(), privateFile));
  ASSERT_EQ(Install(version2_), InstallerStatus::Success);
  // The nine read, write and execute bits; other flags are masked out of the comparison.
  const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFile::permissions(Target()) & everyone, privateFile);
  // toy-tool must be executable by the owner, while the plain notes file must not be.
  EXPECT_TRUE(QFile::permissions(Target(QStringLiteral("toy-tool"))) & QFile::ExeOwner);
  EXPECT_FALSE(QFile::permissions(Target(QStringLiteral("docs/notes.txt"))) & QFile::ExeOwner);
}

TEST_F(InstallerServiceTest, RemovingTheLastProductLeavesAFolderTheInstallerDidNotMake) {
  // The folder exists before the install, so removing the product empties it but leaves it in
  // place.
  ASSERT_TRUE(QDir().mkpath(Target({})));
  ASSERT_EQ(Install(version2_), InstallerStatus::Success);
  ASSERT_EQ(installer_->Remove(Related().value(0)), InstallerStatus::Success);
  EXPECT_TRUE(QFileInfo(Target({})).isDir());
  EXPECT_TRUE(QDir(Target({})).isEmpty());
}

}  // namespace
}  // namespace vantrel::testing
