/*
 * Checks ParseCommandLine against a table of raw argument lists. Each row gives the arguments
 * together with the log switch, the file kind and the file path the parser should find. The table
 * shows what the parser has to do: trim spaces and quotes, ignore the case of extensions, spot the
 * log switch in any spelling and position, leave paths as they are, and rejoin a name that was
 * split apart.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "shell/gui/CommandLine.h"

namespace vantrel {
namespace {

// Arguments are UTF-8 C strings; FilePath is empty whenever Kind is None.
struct CommandLineCase {
  std::vector<const char*> Arguments;
  bool LogSwitch;
  CommandLine::FileKind Kind;
  const char* FilePath;
};

class ParseCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ParseCommandLineTest, FindsTheFileAndTheSwitch) {
  const CommandLineCase& c = GetParam();
  QStringList arguments;
  // Converted one by one, as separate program arguments would arrive.
  for (const char* argument : c.Arguments) arguments.append(QString::fromUtf8(argument));
  const CommandLine parsed = ParseCommandLine(arguments);
  EXPECT_EQ(parsed.LogSwitch, c.LogSwitch);
  EXPECT_EQ(parsed.Kind, c.Kind);
  EXPECT_EQ(parsed.FilePath, QString::fromUtf8(c.FilePath));
}

using Kind = CommandLine::FileKind;

// .vcw means a crossword; .vwl and .txt mean a word list; any other extension gives no file at
// all. /LOG, --Log, /log and --log all set the switch, before or after the file. A path that
// merely contains "log" or "Log" is not taken for the switch.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseCommandLineTest,
    ::testing::Values(
        CommandLineCase{{}, false, Kind::None, ""}, CommandLineCase{{"   "}, false, Kind::None, ""},
        CommandLineCase{{"/home/me/Pets.vcw"}, false, Kind::Crossword, "/home/me/Pets.vcw"},
        CommandLineCase{
            {"  \"/home/me/My pets.vcw\"  "}, false, Kind::Crossword, "/home/me/My pets.vcw"},
        CommandLineCase{{"/home/me/PETS.VcW"}, false, Kind::Crossword, "/home/me/PETS.VcW"},
        CommandLineCase{{"\"/home/me/words.vwl\""}, false, Kind::WordList, "/home/me/words.vwl"},
        CommandLineCase{{"/LOG"}, true, Kind::None, ""},
        CommandLineCase{{"--Log"}, true, Kind::None, ""},
        CommandLineCase{{"/Log", "/home/me/Pets.vcw"}, true, Kind::Crossword, "/home/me/Pets.vcw"},
        CommandLineCase{
            {"\"/home/me/Pets.vcw\"", "/log"}, true, Kind::Crossword, "/home/me/Pets.vcw"},
        CommandLineCase{{"/home/me/notes.txt"}, false, Kind::WordList, "/home/me/notes.txt"},
        CommandLineCase{{"/home/me/notes.doc"}, false, Kind::None, ""},
        // Paths are never edited, whatever their folders and files are called.
        CommandLineCase{{"/home/logan/pets.vcw"}, false, Kind::Crossword, "/home/logan/pets.vcw"},
        CommandLineCase{{"/home/me/Logic puzzles/x.vcw", "--log"},
                        true,
                        Kind::Crossword,
                        "/home/me/Logic puzzles/x.vcw"},
        CommandLineCase{{"/log/words.vwl"}, false, Kind::WordList, "/log/words.vwl"},
        CommandLineCase{{"/tmp/catalog.vcw"}, false, Kind::Crossword, "/tmp/catalog.vcw"},
        // A name split by a launcher that did not quote it is put back together.
        CommandLineCase{
            {"/home/me/My", "pets.vcw"}, false, Kind::Crossword, "/home/me/My pets.vcw"},
        CommandLineCase{{"/logfile.vcw"}, false, Kind::Crossword, "/logfile.vcw"}));

}  // namespace
}  // namespace vantrel
