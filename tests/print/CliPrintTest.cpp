#include <gtest/gtest.h>

#include <QDir>

#include "PdfReader.h"
#include "PrivateScheduler.h"
#include "tests/cli/CliFixture.h"

namespace vantrel::testing {
namespace {

const QString kPetsPuzzle = QStringLiteral(VANTREL_TEST_DATA_DIR "/files/pets.vcw");

// The maker printing the pets puzzle in a folder of its own, with settings of its own.
class CliPrint : public CliTest {
 protected:
  CliRun RunMaker(const QStringList& arguments) const {
    return Run(QStringList{kPetsPuzzle} + arguments);
  }
};

TEST_F(CliPrint, AJobTheQueueRefusesFailsTheMakerAndStopsThePuzzleJob) {
  PrivateScheduler scheduler;
  const QString problem = scheduler.Start();
  if (!problem.isEmpty()) {
    GTEST_SKIP() << "The private print scheduler cannot run: " << problem.toStdString();
  }
  ASSERT_TRUE(scheduler.RejectJobs());

  const CliRun run = RunMaker({QStringLiteral("--print")});

  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err.count(QStringLiteral("There was a problem printing the crossword.")), 1)
      << run.Err.toStdString();
  EXPECT_EQ(scheduler.RefusedJobs(1), 1) << "the answer key's job, and no puzzle job after it";
}

// A font whose every line is higher than the page: no layout can ever finish.
TEST_F(CliPrint, AFontTooLargeForThePageIsRefusedWithoutWritingAPartialFile) {
  ASSERT_TRUE(Write(QStringLiteral("settings/user.reg"),
                    "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword]\r\n"
                    "\"Font size\"=dword:00000190\r\n"));
  ASSERT_TRUE(Write(QStringLiteral("out.pdf"), "earlier"));

  const CliRun run = RunMaker({QStringLiteral("--pdf"), QStringLiteral("out.pdf")});

  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains(
      QStringLiteral("The font size is too large for a line to fit on the page.  The answer key "
                     "was saved, but the puzzle was not.")))
      << run.Err.toStdString();
  EXPECT_EQ(Read(QStringLiteral("out.pdf")), "earlier");
  // The answer key holds only the grid, which the font does not touch.
  EXPECT_EQ(PdfInfo(Path(QStringLiteral("out (key).pdf")), QStringLiteral("Pages")),
            QStringLiteral("1"));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("out (key).pdf"), QStringLiteral("out.pdf")}));
}

}  // namespace
}  // namespace vantrel::testing
