/*
 * Checks how the command-line programs behave as shell tools. Usage errors exit 2, naming the
 * program and pointing to --help. Unreadable inputs exit 1 with one message and nothing printed. A
 * failed write to standard output is itself a failure. The progress line appears only on a
 * terminal. --help and --version of the main program and of vantrel-regsvr print without a window.
 * MakerOnTerminal runs the maker under script, so that it sees a pseudo-terminal. StandardOutputTo
 * sends a run's standard output to a file such as /dev/full.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <functional>

#include "CliFixture.h"

namespace {

using vantrel::testing::CliRun;

const QString kPets = QStringLiteral(VANTREL_TEST_DATA_DIR "/cli/pets.vwl");

// What the program prints goes to the file instead of a pipe.
std::function<void(QProcess&)> StandardOutputTo(const QString& path) {
  // QProcess::setStandardOutputFile works only before the process starts. With /dev/full, every
  // write fails with "No space left on device".
  return [path](QProcess& process) { process.setStandardOutputFile(path); };
}

// Runs the command-line programs as a user's shell does, each in a folder and with settings of
// its own.
class CliMannersTest : public vantrel::testing::CliTest {
 protected:
  // Runs the maker on a pseudo-terminal, as in an interactive shell; returns all it showed.
  QString MakerOnTerminal(const QStringList& arguments) const {
    QStringList command{QStringLiteral(VANTREL_CLI)};
    // Each argument is put in single quotes, so the shell that script starts passes a path with
    // spaces as one argument.
    for (const QString& argument : arguments) command << u'\'' + argument + u'\'';
    // -q drops script's own start and end messages, -e returns the child's exit code and -c gives
    // the command. /dev/null discards the typescript, and what the terminal showed arrives on
    // script's standard output.
    const CliRun outcome = RunProgram(QStringLiteral("script"),
                                      {"-qec", command.join(' '), QStringLiteral("/dev/null")});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
    return outcome.Out;
  }

  // A word list with a word that crosses none of the others, so that no layout holds every word
  // and the maker searches for as long as it is allowed.
  QString LongSearchList() const {
    // CAT, DOG and GOAT share letters, but XYZ shares none of C, A, T, D, O or G, so three words
    // is the most any layout can hold.
    EXPECT_TRUE(
        Write("search.vwl",
              "CAT:  A pet\r\nDOG:  Another\r\nGOAT:  A farm animal\r\nXYZ:  No crossing\r\n"));
    return Path("search.vwl");
  }
};

TEST_F(CliMannersTest, UsageErrorsExitTwoNamingTheProgramAndPointingToHelp) {
  const struct {
    QStringList Arguments;
    const char* Says;
  } cases[] = {
      {{kPets, "--bogus"}, "Unknown option 'bogus'."},
      {{kPets, "--size", "15x"}, "Give the size as width x height"},
      {{kPets, "--size", "x15"}, "Give the size as width x height"},
      {{kPets, "--size", "abc"}, "Give the size as width x height"},
      {{kPets, "--size"}, "Missing value after '--size'."},
      {{kPets, "--seconds", "-5"}, "--seconds needs a whole number from 0 up."},
      {{kPets, "--seconds", "ten"}, "--seconds needs a whole number from 0 up."},
      {{kPets, "--seed", "-1"}, "--seed needs a whole number from 0 up."},
      {{kPets, "--print-parts", "cover"}, "--print-parts takes"},
      {{}, "Name one word list or crossword file."},
      {{kPets, kPets}, "Name only one word list or crossword file."},
      {{"saved.vcw", "--seed", "4"}, "A saved crossword is used as saved"},
  };
  // Every usage error must start with the program name and end with the --help hint, and standard
  // output must stay empty.
  for (const auto& c : cases) {
    const CliRun outcome = Run(c.Arguments);
    const std::string arguments = c.Arguments.join(' ').toStdString();
    EXPECT_EQ(outcome.ExitCode, 2) << arguments;
    EXPECT_TRUE(outcome.Err.startsWith("vantrelcrossword-cli: ")) << outcome.Err.toStdString();
    EXPECT_TRUE(outcome.Err.contains(QString::fromUtf8(c.Says))) << outcome.Err.toStdString();
    EXPECT_TRUE(outcome.Err.endsWith("Try --help.\n")) << outcome.Err.toStdString();
    EXPECT_TRUE(outcome.Out.isEmpty()) << arguments;
  }
}

TEST_F(CliMannersTest, FilesThatCannotBeReadFailWithOneAndPrintNothing) {
  // A folder named like a word list, so that opening it finds a folder rather than a missing file.
  ASSERT_TRUE(QDir(folder_.path()).mkdir("lists.vwl"));
  const struct {
    QStringList Arguments;
    QString Says;
  } cases[] = {
      {{"lists.vwl"}, "lists.vwl is a folder, not a word list or crossword file."},
      {{"missing.vwl"}, "There is no file named missing.vwl."},
      {{kPets, "--seconds", "1", "--verify", "missing.txt"},
       "The answers file missing.txt could not be read."},
  };
  for (const auto& c : cases) {
    const CliRun outcome = Run(c.Arguments);
    EXPECT_EQ(outcome.ExitCode, 1) << c.Says.toStdString();
    // trimmed() drops the closing newline, so standard error must hold exactly this one message.
    EXPECT_EQ(outcome.Err.trimmed(), c.Says);
    EXPECT_TRUE(outcome.Out.isEmpty()) << outcome.Out.toStdString();
  }
}

TEST_F(CliMannersTest, StandardOutputThatCannotBeWrittenIsAFailure) {
  // A saved crossword is made first, so that the later runs print a puzzle as saved.
  ASSERT_EQ(Run({kPets, "--seed", "3", "--seconds", "1", "--save", "pets.vcw"}).ExitCode, 0);
  for (const QStringList& arguments :
       {QStringList{"pets.vcw", "--answers"}, QStringList{"pets.vcw"}, QStringList{"--help"},
        QStringList{"--version"}}) {
    // Printing answers, printing the puzzle, help and version must each notice the failed write
    // and exit 1.
    const CliRun outcome =
        RunProgram(QStringLiteral(VANTREL_CLI), arguments, StandardOutputTo("/dev/full"));
    EXPECT_EQ(outcome.ExitCode, 1) << arguments.join(' ').toStdString();
    EXPECT_TRUE(outcome.Err.startsWith(
        "vantrelcrossword-cli: standard output could not be written: No space left on device"))
        << outcome.Err.toStdString();
  }
}

TEST_F(CliMannersTest, ProgressShowsOnATerminalOnly) {
  // A word that crosses nothing keeps the packing search busy for its whole time limit, however
  // fast the machine, so the progress line has its second to appear.
  const QString list = LongSearchList();
  // The updates end in a carriage return, so each one overwrites the last on the terminal. "best 3
  // words" is the most this list allows.
  const QString shown = MakerOnTerminal({list, "--seconds", "3", "--pack"});
  EXPECT_TRUE(shown.contains(" layouts tried, best 3 words, ")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(" s left\r")) << shown.toStdString();

  const QString quiet = MakerOnTerminal({list, "--seconds", "2", "--pack", "--quiet"});
  EXPECT_FALSE(quiet.contains("layouts tried")) << quiet.toStdString();
  // --quiet hides only the progress; the puzzle must still be printed.
  EXPECT_TRUE(quiet.contains("3 words")) << "the puzzle itself is still printed";

  // Through Run, output goes to a pipe rather than a terminal, so no progress may reach standard
  // error either.
  const CliRun piped = Run({list, "--seconds", "2", "--pack"});
  EXPECT_EQ(piped.ExitCode, 0);
  EXPECT_TRUE(piped.Err.isEmpty()) << piped.Err.toStdString();
}

TEST_F(CliMannersTest, HelpAndVersionPrintWithoutOpeningAWindow) {
  const struct {
    QString Program;
    QStringList Arguments;
    const char* Says;
  } cases[] = {
      {QStringLiteral(VANTREL_PROGRAM), {"--help"}, "Usage: VantrelCrossword [--log] [FILE]"},
      {QStringLiteral(VANTREL_PROGRAM), {"--version"}, "VantrelCrossword 1."},
      {QStringLiteral(VANTREL_PROGRAM), {"some.vcw", "-h"}, "Usage: VantrelCrossword"},
      {QStringLiteral(VANTREL_REGSVR), {"--help"}, "usage: vantrel-regsvr [-u] LIBRARY"},
  };
  for (const auto& c : cases) {
    const CliRun outcome = RunProgram(c.Program, c.Arguments);
    EXPECT_EQ(outcome.ExitCode, 0) << c.Says;
    EXPECT_TRUE(outcome.Out.startsWith(QString::fromUtf8(c.Says))) << outcome.Out.toStdString();
    EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
  }
  // The main program with --help must also exit 1 when standard output cannot be written, naming
  // itself in the message.
  const CliRun full =
      RunProgram(QStringLiteral(VANTREL_PROGRAM), {"--help"}, StandardOutputTo("/dev/full"));
  EXPECT_EQ(full.ExitCode, 1);
  EXPECT_TRUE(full.Err.startsWith("VantrelCrossword: standard output could not be written"));
}

}  // namespace
