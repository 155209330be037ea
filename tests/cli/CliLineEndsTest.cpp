/*
 * Checks that the command-line maker reads a three-word list whose lines end in CR LF, LF, CR
 * alone or a mix of them, and lays out all three words each time.
 */
#include <gtest/gtest.h>

#include "CliFixture.h"

namespace vantrel::testing {
namespace {

using CliLineEnds = CliTest;

// A word list typed in any editor is laid out, whatever its lines end with.
TEST_F(CliLineEnds, TheMakerLaysOutAListWhateverItsLineEnds) {
  const std::pair<const char*, QByteArray> cases[] = {
      {"CR LF", "APPLE: a\r\nPEAR: b\r\nPLUM: c\r\n"},
      {"LF", "APPLE: a\nPEAR: b\nPLUM: c\n"},
      {"CR", "APPLE: a\rPEAR: b\rPLUM: c\r"},
      {"mixed", "APPLE: a\r\nPEAR: b\nPLUM: c\r"},
  };
  for (const auto& [name, list] : cases) {
    SCOPED_TRACE(name);
    // Every case rewrites the same f.vwl, so no earlier case's list is left to be read.
    ASSERT_TRUE(Write(QStringLiteral("f.vwl"), list));

    const CliRun run = Run({Path(QStringLiteral("f.vwl")), QStringLiteral("--seed"),
                            QStringLiteral("3"), QStringLiteral("--seconds"), QStringLiteral("1")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // ", 3 words" at the end of the printout shows that each of the three lines became a word of
    // the layout.
    EXPECT_TRUE(run.Out.contains(QStringLiteral(", 3 words\n"))) << run.Out.toStdString();
  }
}

}  // namespace
}  // namespace vantrel::testing
