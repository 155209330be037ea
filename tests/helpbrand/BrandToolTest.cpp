/*
 * Runs the separate branding tool as a child process and checks the file it writes by reading it
 * back with LoadBranding, the reader the program uses at start-up. RunTool sets code page 1252 for
 * the child through an environment variable. SetUp sets the same variable in the test's own
 * process, so tool and reader encode and decode alike. Each test writes into a fresh temporary
 * folder, so a file left by one case cannot satisfy another.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "shell/branding/LoadBranding.h"

namespace vantrel {
namespace {

// ExitCode stays -1 when the tool times out or does not exit normally, which no test accepts as
// success.
struct ToolRun {
  int ExitCode = -1;
  QString Output;
  QString Errors;
};

// Runs the tool as a distributor would, on a machine whose ANSI code page is 1252.
ToolRun RunTool(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("VANTREL_ANSI_CODEPAGE"), QStringLiteral("1252"));
  process.setProcessEnvironment(environment);
  // The tool's path comes from the VANTREL_BRAND_TOOL macro supplied to this test at build time.
  process.start(QStringLiteral(VANTREL_BRAND_TOOL), arguments);
  // After 30 seconds without finishing, the default run is returned: exit code -1 and no output.
  if (!process.waitForFinished(30000)) return {};
  // A crash is reported as -1 rather than the meaningless exit code of an abnormal exit.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

class BrandToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    qputenv("VANTREL_ANSI_CODEPAGE", "1252");
  }

  QString File() const { return folder_.filePath(QStringLiteral("brand.txt")); }

  QTemporaryDir folder_;
};

TEST_F(BrandToolTest, WritesAFileTheProgramAccepts) {
  // The title has spaces around it and an accented letter; the reader must get it trimmed and
  // decoded from the code page.
  const ToolRun run =
      RunTool({QStringLiteral("--title"), QStringLiteral("  Caf\u00e9 Puzzles "),
               QStringLiteral("--website"), QStringLiteral("www.cafepuzzles.example"),
               QStringLiteral("--welcome1"), QStringLiteral("Welcome!"),
               QStringLiteral("--welcome2"), QStringLiteral("Have fun."),
               QStringLiteral("--about-text"), QStringLiteral("Made for our guests."),
               QStringLiteral("--banner"), QStringLiteral("pictures\\top.bmp"),
               QStringLiteral("--about-banner"), QStringLiteral("about.bmp"), File()});
  // The tool's error output is printed when it fails, since nothing else would show why.
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  const Branding branding = LoadBranding(File(), folder_.path());
  ASSERT_TRUE(branding.BrandingActive);
  EXPECT_EQ(branding.BrandTitle, QStringLiteral("Caf\u00e9 Puzzles"));
  EXPECT_EQ(branding.BrandWebsite, QStringLiteral("www.cafepuzzles.example"));
  EXPECT_EQ(branding.BrandWelcome1, QStringLiteral("Welcome!"));
  EXPECT_EQ(branding.BrandWelcome2, QStringLiteral("Have fun."));
  EXPECT_EQ(branding.BrandAboutText, QStringLiteral("Made for our guests."));
  // Without --no-updates the file allows updates.
  EXPECT_TRUE(branding.BrandAllowUpdates);

  // Written in the code page, line by line with CR LF, as the program's other files are.
  QFile file(File());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("title: Caf\xe9 Puzzles\r\n"));
  EXPECT_TRUE(bytes.contains("banner: pictures\\top.bmp\r\n"));
}

TEST_F(BrandToolTest, NoUpdatesHidesTheUpdateLink) {
  // Only --no-updates is given: the file is still accepted, with empty texts and updates off.
  ASSERT_EQ(RunTool({QStringLiteral("--no-updates"), File()}).ExitCode, 0);
  const Branding branding = LoadBranding(File(), folder_.path());
  ASSERT_TRUE(branding.BrandingActive);
  EXPECT_FALSE(branding.BrandAllowUpdates);
  EXPECT_TRUE(branding.BrandTitle.isEmpty());
}

TEST_F(BrandToolTest, ExplainsItsOptions) {
  const ToolRun run = RunTool({QStringLiteral("--help")});
  EXPECT_EQ(run.ExitCode, 0);
  for (const char* option : {"--title", "--website", "--banner", "--welcome1", "--welcome2",
                             "--about-banner", "--about-text", "--no-updates"}) {
    EXPECT_TRUE(run.Output.contains(QLatin1StringView(option))) << option;
  }
}

// Each case must make the tool exit with 1, print an error and leave no file behind, not even a
// partial one.
TEST_F(BrandToolTest, RefusesWhatCannotMakeAValidFile) {
  struct Case {
    const char* What;
    QStringList Arguments;
  };
  const Case cases[] = {
      {"no file named", {QStringLiteral("--title"), QStringLiteral("Club")}},
      {"two files named", {File(), File() + QStringLiteral("2")}},
      {"a title the code page cannot hold",
       {QStringLiteral("--title"), QStringLiteral("\u03a9mega Puzzles"), File()}},
      {"a text of two lines", {QStringLiteral("--about-text"), QStringLiteral("one\ntwo"), File()}},
      {"a folder that does not exist", {folder_.filePath(QStringLiteral("missing/brand.txt"))}},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.Arguments);
    EXPECT_EQ(run.ExitCode, 1) << c.What;
    EXPECT_FALSE(run.Errors.isEmpty()) << c.What;
    // Only File() is checked, so in the two-file case it is the first name that must not have been
    // written.
    EXPECT_FALSE(QFile::exists(File())) << c.What;
  }
}

}  // namespace
}  // namespace vantrel
