#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "OptionsHarness.h"
#include "PuzzleBuilder.h"
#include "files/CrosswordFile.h"
#include "files/WordListFile.h"
#include "platform/AnsiCodePage.h"
#include "shell/language/CodePageControls.h"
#include "shell/language/CodePageState.h"
#include "shell/language/UpdateFont.h"
#include "tests/files/FilesTestSupport.h"
#include "tests/support/ForcedCodePage.h"

namespace vantrel {
namespace {

using testing::ForcedCodePage;
using testing::OptionsHarness;
using testing::TestFolder;

// Types text into a box key by key, as a keyboard of the script would.
void TypeInto(QLineEdit* box, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
}

// The main window's boxes for a new word and its clue, as the language settings see them.
struct WordEntryWindow {
  WordEntryWindow() {
    MarkCodePageControl(NewWordBox);
    MarkCodePageControl(NewClueBox);
  }
  QWidget Window;
  QLineEdit* NewWordBox = new QLineEdit(&Window);
  QLineEdit* NewClueBox = new QLineEdit(&Window);
};

class PuzzleCodePage : public ::testing::Test {
 protected:
  // Chooses the region in the Options dialog and confirms; the main window then applies it.
  void ChooseInOptions(const QString& region) {
    options_.Open();
    options_.ClickTab(2);
    options_.ChooseRegion(region);
    options_.Ok();
    UpdateFont(&window_.Window, -1, options_.Options, state_);
  }

  void AddWord(Crossword& puzzle, const QString& word, const QString& clue) {
    window_.NewWordBox->clear();
    window_.NewClueBox->clear();
    TypeInto(window_.NewWordBox, word);
    TypeInto(window_.NewClueBox, clue);
    puzzle.Words.AddWordEntry(window_.NewWordBox->text(), window_.NewClueBox->text(),
                              options_.Options.Pairs);
  }

  // A user on a Western system, the setting on automatic.
  ForcedCodePage western_{"1252"};
  OptionsHarness options_;
  WordEntryWindow window_;
  CodePageState state_;
  testing::ScriptedPrompter prompts_;
  TestFolder folder_;
};

TEST_F(PuzzleCodePage, AGreekWordListTypedWithTheGreekRegionChosenSurvivesASaveAndReopen) {
  ChooseInOptions(QStringLiteral("Greek"));
  EXPECT_EQ(state_.ActiveCodePage, 161);
  EXPECT_EQ(CodePageCharsetOf(window_.NewWordBox), 161);

  Crossword puzzle;
  AddWord(puzzle, QStringLiteral("ΓΑΤΑ"), QStringLiteral("κατοικίδιο ζώο"));
  AddWord(puzzle, QStringLiteral("ΤΟΣΟ"), QStringLiteral("Τόσο πολύ"));
  ASSERT_EQ(puzzle.Words.WordCount(), 2);
  const int codePage = FileCodePage(-1, state_.ActiveCodePage);
  const QString path = folder_.Path(QStringLiteral("ζώα.vwl"));
  ASSERT_TRUE(ShowMessages(WriteWordListFile(path, puzzle.Words, codePage), prompts_).Succeeded());

  EXPECT_TRUE(TestFolder::Read(path).contains(EncodeAnsi(QStringLiteral("ΓΑΤΑ"), 1253)));
  Crossword reopened;
  const CommandResult read =
      ReadWordListFile(path, false, reopened, options_.Options.Pairs, codePage);
  ShowMessages(read, prompts_);
  ASSERT_TRUE(read.Succeeded());
  EXPECT_EQ(testing::Entries(reopened.Words), testing::Entries(puzzle.Words));
  EXPECT_TRUE(prompts_.Calls.empty());
}

TEST_F(PuzzleCodePage, APuzzleMadeWithTheGreekRegionKeepsItsScriptInItsFile) {
  ChooseInOptions(QStringLiteral("Greek"));
  Crossword typed;
  AddWord(typed, QStringLiteral("ΓΑΤΑ"), QStringLiteral("κατοικίδιο ζώο"));
  AddWord(typed, QStringLiteral("ΤΟΣΟ"), QStringLiteral("Τόσο πολύ"));
  ASSERT_EQ(typed.Words.WordCount(), 2);
  // Laid out as the generator would, which records the character set in force.
  Crossword puzzle = testing::MakeFinishedPuzzle(
      6, 5,
      {{typed.Words.Entry(1).Word, typed.Words.Entry(1).Clue, 1, 2, Across},
       {typed.Words.Entry(2).Word, typed.Words.Entry(2).Clue, 3, 2, Down}},
      options_.Options.Pairs);
  puzzle.PuzzleCodePage = state_.ActiveCodePage;
  const QString path = folder_.Path(QStringLiteral("greek.vcw"));
  const int codePage = FileCodePage(puzzle.PuzzleCodePage, state_.ActiveCodePage);
  ASSERT_TRUE(ShowMessages(WriteCrosswordFile(path, puzzle, codePage), prompts_).Succeeded());

  // Reopened after the user went back to automatic detection on this Western system.
  state_.Update(-1, -1);
  Crossword reopened;
  ASSERT_TRUE(ReadCrosswordFile(path, reopened, options_.Options.Pairs,
                                FileCodePage(-1, state_.ActiveCodePage))
                  .Result.Succeeded());
  EXPECT_EQ(testing::DescribePuzzle(reopened), testing::DescribePuzzle(puzzle));
  EXPECT_EQ(reopened.PuzzleCodePage, 161);
  UpdateFont(&window_.Window, reopened.PuzzleCodePage, options_.Options, state_);
  EXPECT_EQ(CodePageCharsetOf(window_.NewWordBox), 161);
}

// The same word under the Western region has no code page to live in: the list is saved in UTF-8
// instead, and nothing is lost.
TEST_F(PuzzleCodePage, AGreekWordSavedUnderTheWesternRegionComesBack) {
  ChooseInOptions(QStringLiteral("U.S. / Western Europe"));
  Crossword puzzle;
  AddWord(puzzle, QStringLiteral("ΓΑΤΑ"), QStringLiteral("γάτα"));
  AddWord(puzzle, QStringLiteral("CAT"), QStringLiteral("pet"));
  const int codePage = FileCodePage(-1, state_.ActiveCodePage);
  const QString path = folder_.Path(QStringLiteral("western.vwl"));
  ASSERT_TRUE(ShowMessages(WriteWordListFile(path, puzzle.Words, codePage), prompts_).Succeeded());
  Crossword reopened;
  ASSERT_TRUE(
      ReadWordListFile(path, false, reopened, options_.Options.Pairs, codePage).Succeeded());
  EXPECT_EQ(reopened.Words.Entry(1).Word, QStringLiteral("ΓΑΤΑ"));
  EXPECT_EQ(reopened.Words.Entry(1).Clue, QStringLiteral("γάτα"));
  EXPECT_FALSE(TestFolder::Read(path).contains('?'));
}

}  // namespace
}  // namespace vantrel
