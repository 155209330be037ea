#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "PdfReader.h"
#include "PrivateScheduler.h"

namespace vantrel::testing {
namespace {

const QString kPetsPuzzle = QStringLiteral(VANTREL_TEST_DATA_DIR "/files/pets.vcw");

// The maker printing the pets puzzle in a folder of its own, with settings of its own.
class CliPrint : public ::testing::Test {
 protected:
  struct Result {
    int ExitCode = -1;
    QString Err;
  };

  Result RunMaker(const QStringList& arguments) {
    QProcess maker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_REGISTRY_DIR"), Path(QStringLiteral("settings")));
    maker.setProcessEnvironment(environment);
    maker.setWorkingDirectory(folder_.path());
    maker.start(QStringLiteral(VANTREL_CLI), QStringList{kPetsPuzzle} + arguments);
    maker.waitForFinished(120000);
    return {maker.exitCode(), QString::fromUtf8(maker.readAllStandardError())};
  }

  void WriteFile(const QString& name, const QByteArray& bytes) {
    QDir(folder_.path()).mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray ReadFile(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
};

TEST_F(CliPrint, AJobTheQueueRefusesFailsTheMakerAndStopsThePuzzleJob) {
  PrivateScheduler scheduler;
  const QString problem = scheduler.Start();
  if (!problem.isEmpty()) {
    GTEST_SKIP() << "The private print scheduler cannot run: " << problem.toStdString();
  }
  ASSERT_TRUE(scheduler.RejectJobs());

  const Result run = RunMaker({QStringLiteral("--print")});

  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err.count(QStringLiteral("There was a problem printing the crossword.")), 1)
      << run.Err.toStdString();
  EXPECT_EQ(scheduler.RefusedJobs(1), 1) << "the answer key's job, and no puzzle job after it";
}

// A font whose every line is higher than the page: no layout can ever finish.
TEST_F(CliPrint, AFontTooLargeForThePageIsRefusedWithoutWritingAPartialFile) {
  WriteFile(QStringLiteral("settings/user.reg"),
            "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword]\r\n"
            "\"Font size\"=dword:00000190\r\n");
  WriteFile(QStringLiteral("out.pdf"), "earlier");

  const Result run = RunMaker({QStringLiteral("--pdf"), QStringLiteral("out.pdf")});

  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains(
      QStringLiteral("The font size is too large for a line to fit on the page.  The answer key "
                     "was saved, but the puzzle was not.")))
      << run.Err.toStdString();
  EXPECT_EQ(ReadFile(QStringLiteral("out.pdf")), "earlier");
  // The answer key holds only the grid, which the font does not touch.
  EXPECT_EQ(PdfInfo(Path(QStringLiteral("out (key).pdf")), QStringLiteral("Pages")),
            QStringLiteral("1"));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("out (key).pdf"), QStringLiteral("out.pdf")}));
}

}  // namespace
}  // namespace vantrel::testing
