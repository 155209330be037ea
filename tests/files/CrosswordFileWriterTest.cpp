/*
 * Tests the crossword writer end to end. Each case saves a puzzle with WriteCrosswordFile into a
 * temporary folder and reads the bytes back. Those bytes are then compared with a fixture, with
 * the code-page and word lines expected for a character set, or with the same puzzle reopened by
 * ReadCrosswordFile. SavedCrossword always writes in code page 1252. The round-trip test instead
 * forces the system code page and derives the fallback from it. The failure cases check the
 * warning shown and that the folder holds nothing beyond the earlier file.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "CrosswordTestPuzzles.h"
#include "FileMessages.h"
#include "FilesTestSupport.h"
#include "PuzzleBuilder.h"
#include "Version.h"
#include "files/CrosswordFile.h"
#include "platform/AnsiCodePage.h"
#include "tests/support/ForcedCodePage.h"

namespace vantrel {
namespace {

using testing::Shown;
using testing::TestFolder;
using namespace testing::messages;

// The fixtures name the version as @VERSION@, so they outlive a version change.
QByteArray ExpectedFile(const QString& fixture) {
  // QByteArray::replace changes every occurrence of the marker, so a fixture may name the version
  // on more than one line.
  return testing::FixtureBytes(fixture).replace("@VERSION@", VersionText);
}

// The comparison is byte for byte, so any change to the order, spacing or line ends of the format
// needs the fixtures changed with it.
TEST(CrosswordFileWriter, WritesExactlyTheLinesOfTheFormat) {
  // Each case is named for its fixture.
  const testing::PuzzleCase cases[] = {
      {"pets.vcw", testing::PetsPuzzle(), LetterPairs()},
      {"dutch-right-to-left.vcw", testing::DutchPuzzle(), testing::DutchPairs()},
  };
  for (const testing::PuzzleCase& test : cases) {
    SCOPED_TRACE(test.Name);

    // The save happens in the constructor, in code page 1252, so the file already exists when the
    // checks below run.
    const testing::SavedCrossword saved(test.Puzzle);

    EXPECT_TRUE(saved.Written());
    EXPECT_EQ(saved.Bytes(), ExpectedFile(test.Name));
    // A successful save shows exactly one information message and nothing else.
    EXPECT_EQ(saved.Messages(), QStringList{CrosswordSaved});
  }
}

TEST(CrosswordFileWriter, WritesInTheCodePageOfThePuzzlesCharacterSet) {
  struct Case {
    const char* Name;
    Crossword Puzzle;
    QByteArray CodePageLine;
    QByteArray WordLine;
  };
  // The word line is the word, its column and row, then its clue, all encoded in the code page on
  // the line before; the leading CR LF ties the match to the start of a line.
  const Case cases[] = {
      {"Greek", testing::GreekPuzzle(), "CodePage:  161\r\n",
       "\r\n\xC3\xC1\xD4\xC1:  1, 2:  \xE3\xDC\xF4\xE1, "
       "\xEA\xE1\xF4\xEF\xE9\xEA\xDF\xE4\xE9\xEF\r\n"},
      {"Cyrillic", testing::CyrillicPuzzle(), "CodePage:  204\r\n",
       "\r\n\xCA\xCE\xD2:  2, 2:  \xE4\xEE\xEC\xE0\xF8\xED\xE5\xE5 "
       "\xE6\xE8\xE2\xEE\xF2\xED\xEE\xE5\r\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);

    const testing::SavedCrossword saved(test.Puzzle);
    // Without a written file the byte checks below could only repeat this failure, so the case
    // stops here.
    ASSERT_TRUE(saved.Written());

    const QByteArray bytes = saved.Bytes();
    EXPECT_TRUE(bytes.contains(test.CodePageLine));
    EXPECT_TRUE(bytes.contains(test.WordLine));
    // A '?' would be a letter the code page could not hold; no text of these puzzles contains one
    // itself.
    EXPECT_FALSE(bytes.contains('?'));
  }
}

// A puzzle made under the system's character set (0) is saved in the system's code page, and
// letters that code page cannot hold make the whole file UTF-8 rather than "?".
TEST(CrosswordFileWriter, LettersOfAnyScriptComeBackWhenReopened) {
  const struct {
    const char* Name;
    QByteArray SystemCodePage;
    std::vector<testing::TestWord> Words;
    QByteArray WordBytes;  // nothing when the file is UTF-8
  } cases[] = {
      {"Thai",
       "874",
       {{QStringLiteral("แมว"), QStringLiteral("สัตว์เลี้ยง"), 1, 2, Across},
        {QStringLiteral("มด"), QStringLiteral("แมลง"), 2, 2, Down}},
       "\xE1\xC1\xC7:  1, 2:  "},
      {"Vietnamese",
       "1258",
       {{QStringLiteral("TIẾNG"), QStringLiteral("Ngôn ngữ"), 1, 2, Across},
        {QStringLiteral("VIỆT"), QStringLiteral("Nước Việt"), 2, 1, Down}},
       "TI\xCA\xEC"
       "NG:  1, 2:  "},
      {"Greek on a Western system",
       "1252",
       {{QStringLiteral("ΓΑΤΑ"), QStringLiteral("γάτα"), 1, 2, Across},
        {QStringLiteral("ΤΟΣΟ"), QStringLiteral("Τόσο πολύ"), 3, 2, Down}},
       {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // The forced code page lasts as long as this object, so the fallback derived below comes from
    // it and it is undone before the next case.
    const testing::ForcedCodePage system(test.SystemCodePage);
    Crossword puzzle = testing::MakeFinishedPuzzle(6, 5, test.Words);
    // Character set 0 marks the puzzle as made under the system's character set, so the forced
    // code page decides the encoding.
    puzzle.PuzzleCodePage = 0;
    const int fallback = FileCodePage(-1, 0);
    TestFolder folder;

    // Writer and reader get the same fallback, so a file written in the system code page is read
    // back in that page.
    ASSERT_TRUE(WriteCrosswordFile(folder.Path("saved.vcw"), puzzle, fallback).Succeeded());

    const QByteArray bytes = TestFolder::Read(folder.Path("saved.vcw"));
    EXPECT_FALSE(bytes.contains('?'));
    // An empty WordBytes marks the case the code page cannot hold; the file must then begin with
    // the UTF-8 byte order mark instead.
    if (test.WordBytes.isEmpty()) {
      EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    } else {
      // The expected bytes are the first across word and its position, in the forced code page.
      EXPECT_TRUE(bytes.contains(test.WordBytes));
    }
    Crossword reopened;
    ASSERT_TRUE(ReadCrosswordFile(folder.Path("saved.vcw"), reopened, LetterPairs(), fallback)
                    .Result.Succeeded());
    // DescribePuzzle leaves out word indices, so the order in which the file stores words does not
    // matter here; Entries then compares the word lists in index order.
    EXPECT_EQ(testing::DescribePuzzle(reopened), testing::DescribePuzzle(puzzle));
    EXPECT_EQ(testing::Entries(reopened.Words), testing::Entries(puzzle.Words));
  }
}

TEST(CrosswordFileWriter, AFailedSaveWarnsAndLeavesTheEarlierFile) {
  TestFolder folder;
  // A name at the file system's length limit leaves no room for the temporary file beside it.
  const QString earlier = folder.Write(QString(250, u'c') + QStringLiteral(".vcw"), "earlier");
  // An empty path would mean the setup write failed, and the failing saves below would then prove
  // nothing.
  ASSERT_FALSE(earlier.isEmpty());
  // Two failures: a folder that does not exist, and an existing file whose name leaves no room for
  // a temporary file, which also covers replacing an earlier save.
  for (const QString& path : {folder.Path("missing/pets.vcw"), earlier}) {
    SCOPED_TRACE(path.toStdString());

    const CommandResult saved = WriteCrosswordFile(path, testing::PetsPuzzle(), 1252);

    EXPECT_FALSE(saved.Succeeded());
    EXPECT_EQ(Shown(saved), QStringList{CrosswordSaveFailed});
  }
  // The earlier file keeps its bytes and is the only file in the folder, so no temporary file is
  // left behind.
  EXPECT_EQ(TestFolder::Read(earlier), "earlier");
  EXPECT_EQ(QDir(folder.Path(".")).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

TEST(CrosswordFileWriter, DoesNothingWithoutAPath) {
  const CommandResult saved = WriteCrosswordFile(QString(), testing::PetsPuzzle(), 1252);

  EXPECT_FALSE(saved.Succeeded());
  // An empty path fails without any message, unlike a save that fails on disk.
  EXPECT_TRUE(saved.Messages.empty());
}

}  // namespace
}  // namespace vantrel
