#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/SpecialFiles.h"

namespace vantrel {
namespace {

using testing::SpecialFile;

// Saving over something that is not a regular file, through each kind of output of the maker.
class CliSaveTargetTest : public ::testing::Test {
 protected:
  // A crossword laid out once for every case, so that the cases need no layout of their own.
  static void SetUpTestSuite() {
    crosswordFolder_ = new QTemporaryDir;
    ASSERT_EQ(
        RunMaker(crosswordFolder_->path(), {QStringLiteral(VANTREL_TEST_DATA_DIR "/cli/pets.vwl"),
                                            QStringLiteral("--seconds"), QStringLiteral("1"),
                                            QStringLiteral("--save"), Crossword()})
            ->exitCode(),
        0);
  }
  static void TearDownTestSuite() { delete crosswordFolder_; }

  static QString Crossword() { return crosswordFolder_->filePath(QStringLiteral("pets.vcw")); }

  // Runs the maker in folder, with the suite's settings; finished when it returns.
  static std::unique_ptr<QProcess> RunMaker(const QString& folder, const QStringList& arguments) {
    auto maker = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_REGISTRY_DIR"),
                       crosswordFolder_->filePath(QStringLiteral("settings")));
    maker->setProcessEnvironment(environment);
    maker->setWorkingDirectory(folder);
    maker->start(QStringLiteral(VANTREL_CLI), arguments);
    maker->waitForFinished(60000);
    return maker;
  }

  // The maker refuses to save with option into a thing of that kind named name, exits with 1,
  // and leaves the thing and everything else in the folder as they were.
  static void ExpectRefused(SpecialFile kind, const QString& option, const QString& name) {
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    ASSERT_TRUE(testing::MakeSpecialFile(kind, path));
    const auto before = testing::IdentityOf(path);
    const QStringList filesBefore = FilesIn(folder.path());

    const auto maker = RunMaker(folder.path(), {Crossword(), option, name});
    EXPECT_EQ(maker->exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(maker->readAllStandardError())
            .contains(name + QStringLiteral(" is not a file that VantrelCrossword can replace.")));
    EXPECT_EQ(testing::IdentityOf(path), before);
    EXPECT_EQ(FilesIn(folder.path()), filesBefore);
  }

  static QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }

  static QTemporaryDir* crosswordFolder_;
};

QTemporaryDir* CliSaveTargetTest::crosswordFolder_ = nullptr;

TEST_F(CliSaveTargetTest, APipeIsNeverReplacedByAnyOutput) {
  const QString outputs[][2] = {
      {QStringLiteral("--save"), QStringLiteral("p")},
      {QStringLiteral("--save-words"), QStringLiteral("words.vwl")},
      {QStringLiteral("--html"), QStringLiteral("page.html")},
      {QStringLiteral("--pdf"), QStringLiteral("print.pdf")},
  };
  for (const auto& [option, name] : outputs) {
    SCOPED_TRACE(option.toStdString());
    ExpectRefused(SpecialFile::Fifo, option, name);
  }
}

TEST_F(CliSaveTargetTest, ACharacterDeviceIsNeverReplaced) {
  if (const auto reason = testing::CannotMake(SpecialFile::CharacterDevice)) {
    GTEST_SKIP() << *reason;
  }
  ExpectRefused(SpecialFile::CharacterDevice, QStringLiteral("--html"), QStringLiteral("nulldev"));
}

}  // namespace
}  // namespace vantrel
