/*
 * Table-driven checks of the helper's pure command handling. They cover how the hand-off path is
 * rebuilt from its arguments, how a command line is split into arguments, and how ShellWait and
 * CommandToStart run a command without a shell, with msiexec turned into the helper itself. They
 * also cover which msiexec argument forms ParseMsiexecArguments accepts, and that ProcessExitCode
 * never turns a failure into 0.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/installer/InstallerStatus.h"
#include "platform/installer/MsiexecCommand.h"
#include "updatespawn/CommandLine.h"
#include "updatespawn/ShellWait.h"

namespace vantrel {
namespace {

// The arguments are joined with single blanks, so a path split at its blanks is rebuilt whole. One
// quote is dropped at each end even if it is unmatched, and arguments that are only blanks give
// the empty path.
TEST(HandOffPathTest, TrimsAndDropsOneQuoteAtEachEndWithoutSplitting) {
  const QString path = QStringLiteral("/tmp/up date/Setup 1F4A.txt");
  struct Case {
    QStringList Arguments;
    QString Expected;
  } cases[] = {
      {{path}, path},
      {{QStringLiteral("/tmp/up"), QStringLiteral("date/Setup"), QStringLiteral("1F4A.txt")}, path},
      {{u'"' + path + u'"'}, path},
      {{QStringLiteral("  \"") + path + QStringLiteral("\"  ")}, path},
      {{u'"' + path}, path},
      {{}, QString()},
      {{QStringLiteral("   ")}, QString()},
  };
  for (const Case& c : cases) {
    // Joining with '|' in the message shows where the argument boundaries were in a failing case.
    EXPECT_EQ(HandOffPathFromArguments(c.Arguments), c.Expected)
        << c.Arguments.join(u'|').toStdString();
  }
}

// The cases pin down the quoting rules. A doubled quote inside quotes gives one quote, and a
// backslash before a quote escapes it. A backslash at the end of an unquoted argument is kept, and
// two backslashes before a closing quote become one. "" gives an empty argument, while trailing
// blanks give none.
TEST(SplitCommandLineTest, SplitsAtBlanksOutsideQuotes) {
  struct Case {
    const char* Line;
    QStringList Expected;
  } cases[] = {
      {R"(msiexec /q /i "/tmp/a b/p.msi" TARGETDIR="/opt/my app")",
       {"msiexec", "/q", "/i", "/tmp/a b/p.msi", "TARGETDIR=/opt/my app"}},
      {"msiexec /q /x {6F1D2C3B-4A59-4E6F-8A7B-9C0D1E2F3A4B}",
       {"msiexec", "/q", "/x", "{6F1D2C3B-4A59-4E6F-8A7B-9C0D1E2F3A4B}"}},
      {"msiexec /q /x ", {"msiexec", "/q", "/x"}},
      {R"(  a   "" b  )", {"a", "", "b"}},
      {R"("say ""hi""" c:\dir\ "c:\dir\\")", {"say \"hi\"", "c:\\dir\\", "c:\\dir\\"}},
      {R"(a\"b)", {"a\"b"}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitCommandLine(QString::fromUtf8(c.Line)), c.Expected) << c.Line;
}

TEST(ShellWaitTest, StartsWithoutAShellAndRunsTheInstallerAsTheHelperItself) {
  // The exit code of the started program comes back unchanged.
  EXPECT_EQ(ShellWait(QStringLiteral("sh -c \"exit 7\"")), 7);
  // Without a shell, "; exit 5" is only more arguments to sh -c, so the status is 0 from the
  // quoted script.
  EXPECT_EQ(ShellWait(QStringLiteral("sh -c \"exit 0\" ; exit 5")), 0) << "no shell reads the line";
  EXPECT_EQ(ShellWait(QStringLiteral("/no such folder/program")), InstallerStatus::Failure)
      << "a command that cannot start has failed";
  EXPECT_EQ(ShellWait(QString()), InstallerStatus::Failure);

  // The program name is matched regardless of case ("MsiExec"). It is replaced by this executable
  // with "--msiexec" in front, and the quotes are removed from the split arguments.
  const ProcessCommand installer =
      CommandToStart(QStringLiteral("MsiExec /q /i \"/tmp/a b.msi\" TARGETDIR=\"/opt/x\""));
  EXPECT_EQ(installer.Program, QCoreApplication::applicationFilePath());
  EXPECT_EQ(installer.Arguments,
            (QStringList{"--msiexec", "/q", "/i", "/tmp/a b.msi", "TARGETDIR=/opt/x"}));
}

// Uppercase switches, a lower-case targetdir key and quotes around either value are all accepted.
// These give no command: a missing or empty TARGETDIR, any other property, a missing, empty or
// extra product code, an unknown repair flag, another action and no arguments.
TEST(MsiexecArgumentsTest, TakesTheHelpersFormsWithAndWithoutQuotesAndNothingElse) {
  using Action = MsiexecCommand::Action;
  struct Case {
    QStringList Arguments;
    std::optional<Action> Kind;
    QString Value;  // package or product code
    QString Folder;
  } cases[] = {
      {{"/q", "/i", "/tmp/a b/p.msi", "TARGETDIR=/opt/my app"},
       Action::Install,
       "/tmp/a b/p.msi",
       "/opt/my app"},
      {{"/Q", "/I", "\"/tmp/p.msi\"", "TARGETDIR=\"/opt/app\""},
       Action::Install,
       "/tmp/p.msi",
       "/opt/app"},
      {{"/i", "p.msi", "targetdir=dir"}, Action::Install, "p.msi", "dir"},
      {{"/q", "/x", "{6F1D2C3B-4A59-4E6F-8A7B-9C0D1E2F3A4B}"},
       Action::Remove,
       "{6F1D2C3B-4A59-4E6F-8A7B-9C0D1E2F3A4B}",
       ""},
      {{"/q", "/fvomus", "\"/tmp/a b/p.msi\""}, Action::Repair, "/tmp/a b/p.msi", ""},
      {{"--list"}, Action::List, "", ""},
      {{"/q", "/i", "p.msi"}, std::nullopt, "", ""},
      {{"/q", "/i", "p.msi", "TARGETDIR="}, std::nullopt, "", ""},
      {{"/q", "/i", "p.msi", "INSTALLDIR=dir"}, std::nullopt, "", ""},
      {{"/q", "/x"}, std::nullopt, "", ""},
      {{"/q", "/x", "\"\""}, std::nullopt, "", ""},
      {{"/q", "/x", "a", "b"}, std::nullopt, "", ""},
      {{"/q", "/fz", "p.msi"}, std::nullopt, "", ""},
      {{"/a", "p.msi"}, std::nullopt, "", ""},
      {{}, std::nullopt, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
    const std::optional<MsiexecCommand> command = ParseMsiexecArguments(c.Arguments);
    // ASSERT so that a case which parsed when it should not (or the reverse) stops before *c.Kind
    // or the command is used.
    ASSERT_EQ(command.has_value(), c.Kind.has_value());
    if (!command) continue;
    EXPECT_EQ(command->Kind, *c.Kind);
    // Remove cases keep their code in ProductCode, and the other actions keep the package path in
    // Package.
    EXPECT_EQ(c.Kind == Action::Remove ? command->ProductCode : command->Package, c.Value);
    EXPECT_EQ(command->TargetFolder, c.Folder);
  }
}

TEST(MsiexecArgumentsTest, AFailureNeverExitsWithZero) {
  // Zero stays zero, and each listed nonzero status must map to a nonzero exit code.
  EXPECT_EQ(ProcessExitCode(0), 0);
  for (int status : {1603, 1605, 1619, 1620, 1639, 3010, 1536})
    EXPECT_NE(ProcessExitCode(status), 0) << status;
}

}  // namespace
}  // namespace vantrel
