#include <gtest/gtest.h>

#include "shell/gui/CommandLine.h"

namespace vantrel {
namespace {

struct CommandLineCase {
  const char* Text;
  bool LogSwitch;
  CommandLine::FileKind Kind;
  const char* FilePath;
};

class ParseCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ParseCommandLineTest, FindsTheFileAndTheSwitch) {
  const CommandLineCase& c = GetParam();
  const CommandLine parsed = ParseCommandLine(QString::fromUtf8(c.Text));
  EXPECT_EQ(parsed.LogSwitch, c.LogSwitch);
  EXPECT_EQ(parsed.Kind, c.Kind);
  EXPECT_EQ(parsed.FilePath, QString::fromUtf8(c.FilePath));
}

using Kind = CommandLine::FileKind;

INSTANTIATE_TEST_SUITE_P(
    ArgumentTexts, ParseCommandLineTest,
    ::testing::Values(
        CommandLineCase{"", false, Kind::None, ""}, CommandLineCase{"   ", false, Kind::None, ""},
        CommandLineCase{"/home/me/Pets.vcw", false, Kind::Crossword, "/home/me/Pets.vcw"},
        CommandLineCase{"  \"/home/me/My pets.vcw\"  ", false, Kind::Crossword,
                        "/home/me/My pets.vcw"},
        CommandLineCase{"/home/me/PETS.VcW", false, Kind::Crossword, "/home/me/PETS.VcW"},
        CommandLineCase{"\"/home/me/words.vwl\"", false, Kind::WordList, "/home/me/words.vwl"},
        CommandLineCase{"/LOG", true, Kind::None, ""},
        CommandLineCase{"/Log /home/me/Pets.vcw", true, Kind::Crossword, " /home/me/Pets.vcw"},
        CommandLineCase{"/home/me/notes.txt", false, Kind::None, ""},
        // Only the outer quotes go; a quote left inside spoils the extension.
        CommandLineCase{"\"/home/me/Pets.vcw\" /log", true, Kind::None, ""}));

}  // namespace
}  // namespace vantrel
