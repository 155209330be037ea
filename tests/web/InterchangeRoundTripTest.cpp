#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "CommandFixture.h"
#include "InterchangePuzzles.h"
#include "files/CrosswordFile.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/PuzFile.h"

namespace vantrel {
namespace {

// What a solver and the program see of a puzzle: its texts, direction and letter pairs, the used
// area's letters and every clue with its number, direction, answer and clue.
QStringList PuzzleView(const Crossword& puzzle) {
  QStringList view{puzzle.CrosswordTitle, puzzle.AuthorName, puzzle.CopyrightText,
                   puzzle.PuzzleRightToLeft ? "right to left" : "left to right",
                   puzzle.Pairs.CombineSetting()};
  for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) {
    QString row;
    for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
      row += puzzle.Grid.IsLetterCell(x, y) ? QChar(puzzle.Grid.Letter(x, y)) : QChar(u'.');
    }
    view << puzzle.Pairs.CombinePairs(row, true);
  }
  for (const WordDirection direction : {Across, Down}) {
    for (const NumberedClue& clue : CluesInDirection(puzzle, direction)) {
      const WordEntry& entry = puzzle.Words.Entry(clue.WordIndex);
      view << QStringLiteral("%1 %2 %3: %4")
                  .arg(clue.Number)
                  .arg(direction == Across ? "across" : "down", entry.Word, entry.Clue);
    }
  }
  return view;
}

class InterchangeRoundTrip : public testing::CommandFixture,
                             public ::testing::WithParamInterface<ExportKind> {
 protected:
  InterchangeRoundTrip() : CommandFixture(Crossword()) {}

  // Saves the puzzle as a crossword file and opens it again, as a user does.
  Crossword SavedAndOpened(const Crossword& puzzle, const QString& name) {
    const QString path = PathOf(name);
    EXPECT_TRUE(ShowMessages(WriteCrosswordFile(path, puzzle, 1252), Prompts).Succeeded());
    return Opened(path, puzzle.Pairs);
  }

  // Opened with the letter pairs in force that the puzzle was made with.
  Crossword Opened(const QString& path, const LetterPairs& pairs) {
    Crossword opened;
    const CrosswordRead read = ReadCrosswordFile(path, opened, pairs, 1252);
    ShowMessages(read.Result, Prompts);
    EXPECT_TRUE(read.Result.Succeeded() && !read.OpenedAsWordList) << path.toStdString();
    return opened;
  }

  QString Extension() const { return GetParam() == ExportKind::Ipuz ? ".ipuz" : ".puz"; }
};

// .vcw, then the interchange file, then the opened puzzle saved as .vcw again: the same puzzle,
// and the interchange file written from it is the same file.
TEST_P(InterchangeRoundTrip, GivesBackTheSamePuzzle) {
  for (const testing::InterchangePuzzle& entry : testing::InterchangePuzzles()) {
    SCOPED_TRACE(entry.Name.toStdString());
    if (GetParam() == ExportKind::AcrossLitePuz && PuzFileRefusal(entry.Puzzle)) continue;
    Puzzle = SavedAndOpened(entry.Puzzle, entry.Name + ".vcw");
    const QString first = PathOf(entry.Name + Extension());
    ASSERT_EQ(WriteOne(GetParam(), first).Status, CommandStatus::Done);

    const Crossword reopened = Opened(first, Puzzle.Pairs);
    const Crossword resaved = SavedAndOpened(reopened, entry.Name + " again.vcw");
    EXPECT_EQ(PuzzleView(resaved), PuzzleView(Puzzle));

    Puzzle = resaved;
    const QString second = PathOf(entry.Name + " again" + Extension());
    ASSERT_EQ(WriteOne(GetParam(), second).Status, CommandStatus::Done);
    EXPECT_EQ(Read(second), Read(first));
  }
  // Only the notices that each crossword was saved.
  for (const auto& call : Prompts.Calls) EXPECT_EQ(call.Text, "The crossword was saved.");
}

INSTANTIATE_TEST_SUITE_P(Formats, InterchangeRoundTrip,
                         ::testing::Values(ExportKind::Ipuz, ExportKind::AcrossLitePuz),
                         [](const auto& info) {
                           return info.param == ExportKind::Ipuz ? "Ipuz" : "AcrossLitePuz";
                         });

}  // namespace
}  // namespace vantrel
