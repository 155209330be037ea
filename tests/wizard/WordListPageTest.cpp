/*
 * Exercises the word-list editing page directly. It checks how typed words are cleaned and
 * refused, and how Enter, Tab and focus changes move between the boxes. It also checks how a
 * chosen word is edited or removed, and how the tools menu clears, opens and saves lists. The
 * fixture starts a fresh harness on step 2 for each test, keeps a pointer to the page, and can
 * restart with other settings. Two views of the list are compared throughout: the rows shown,
 * which are sorted, and the session's stored entries. The stored entries keep the order they were
 * added in, except where a removal moves the last one. Scripted answers for prompts and file
 * dialogs are queued before the action that uses them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "WizardHarness.h"
#include "shell/gui/pages/WordListPage.h"

namespace vantrel::testing {
namespace {

class WordListPageTest : public ::testing::Test {
 protected:
  void SetUp() override { StartOnWordList(Settings{}); }

  // A test that needs other settings calls this again; the new harness replaces the one from SetUp
  // and destroys its window.
  void StartOnWordList(const Settings& settings) {
    wizard_ = std::make_unique<WizardHarness>(settings);
    wizard_->Start();
    wizard_->GoToNewWordList();
    ASSERT_EQ(wizard_->Step(), 2);
    page_ = wizard_->Form().Pages().ListEditing;
  }

  QStringList Listed() const {
    QStringList words;
    for (int row = 0; row < page_->WordListBox->count(); ++row) {
      words.append(page_->WordListBox->item(row)->text());
    }
    return words;
  }

  // Entries are read from 1 to WordCount, which gives storage order rather than the sorted display
  // order.
  QStringList StoredWords() const {
    QStringList words;
    const WordList& list = wizard_->Session().Puzzle.Words;
    for (int i = 1; i <= list.WordCount(); ++i) words.append(list.Entry(i).Word);
    return words;
  }

  void Select(const QString& word) {
    // The word must match exactly one row, so a duplicate or missing word fails here.
    const QList<QListWidgetItem*> found = page_->WordListBox->findItems(word, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    page_->WordListBox->setCurrentItem(found.front());
  }

  WizardHarness& Wizard() { return *wizard_; }

  std::unique_ptr<WizardHarness> wizard_;
  WordListPage* page_ = nullptr;
};

struct RefusedWord {
  const char* Word;
  const char* Clue;
  const char* Message;
};

class RefusedWordTest : public WordListPageTest,
                        public ::testing::WithParamInterface<RefusedWord> {};

TEST_P(RefusedWordTest, IsRefusedWithItsMessageAndKeepsTheList) {
  // cat is added first so the duplicate case has a word to collide with. Clearing the calls
  // afterwards leaves only the refusal message.
  Wizard().AddWord(QStringLiteral("cat"), QStringLiteral("A pet"));
  Wizard().Prompter.Calls.clear();
  Wizard().AddWord(QString::fromUtf8(GetParam().Word), QString::fromUtf8(GetParam().Clue));
  ASSERT_EQ(Wizard().Prompter.Calls.size(), 1u);
  EXPECT_EQ(Wizard().Prompter.Calls[0].Text, QString::fromUtf8(GetParam().Message));
  EXPECT_EQ(Wizard().Prompter.Calls[0].Icon, PromptIcon::Information);
  EXPECT_EQ(StoredWords(), QStringList{"CAT"});
  EXPECT_EQ(Listed(), QStringList{"CAT"});
}

// !!! has no letters left after cleaning, A! cleans to the single letter A, Cat matches CAT
// whatever its case, and dog comes with an empty clue.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedWordTest,
    ::testing::Values(
        RefusedWord{"!!!", "Shouting",
                    "Type a word in the Word box.  Words can contain only letters."},
        RefusedWord{"A!", "A letter", "You cannot use one-letter words."},
        RefusedWord{"Cat", "Again",
                    "This word is already in the list.  You cannot have the same word twice in "
                    "the word list."},
        RefusedWord{"dog", "", "Type a clue for this word in the Clue box."}));

TEST_F(WordListPageTest, AddedWordsAreCleanedListedInOrderAndCounted) {
  EXPECT_EQ(page_->WordCountLabel->text(), QStringLiteral("Your word list is currently empty"));
  // The word is trimmed, uppercased and stripped of the exclamation mark but keeps the hyphen, so
  // it is stored as ICE-CREAM; the newline in the clue becomes two spaces.
  Wizard().AddWord(QStringLiteral(" ice-cream! "), QStringLiteral("Cold\ntreat"));
  EXPECT_EQ(page_->WordCountLabel->text(), QStringLiteral("1 word"));
  // A clue made only of spaces is accepted and stored empty, unlike the empty clue refused above;
  // A- passes as more than one letter.
  Wizard().AddWord(QStringLiteral("ice cream"), QStringLiteral("   "));
  Wizard().AddWord(QStringLiteral("A-"), QStringLiteral("A grade"));
  EXPECT_EQ(StoredWords(), (QStringList{"ICE-CREAM", "ICE CREAM", "A-"}));
  // The display puts ICE CREAM before ICE-CREAM because a space sorts before a hyphen.
  EXPECT_EQ(Listed(), (QStringList{"A-", "ICE CREAM", "ICE-CREAM"}));
  EXPECT_EQ(page_->WordCountLabel->text(), QStringLiteral("3 words"));
  const WordList& words = Wizard().Session().Puzzle.Words;
  EXPECT_EQ(words.Entry(1).Clue, QStringLiteral("Cold  treat"));
  EXPECT_EQ(words.Entry(2).Clue, QString());
  EXPECT_TRUE(words.WordListChanged);
  // A successful add empties both boxes for the next word.
  EXPECT_TRUE(page_->NewWordBox->text().isEmpty());
  EXPECT_TRUE(page_->NewClueBox->toPlainText().isEmpty());
}

TEST_F(WordListPageTest, LetterPairsCountAsOneLetter) {
  Settings settings;
  settings.Pairs.ParseCombineSetting(QStringLiteral("IJ"));
  StartOnWordList(settings);
  // With IJ combined, ij is a single letter and is refused, while ijs has two letters and is kept.
  Wizard().AddWord(QStringLiteral("ij"), QStringLiteral("A pair"));
  EXPECT_EQ(Wizard().LastMessage(), QStringLiteral("You cannot use one-letter words."));
  Wizard().AddWord(QStringLiteral("ijs"), QStringLiteral("Ice"));
  EXPECT_EQ(StoredWords(), QStringList{"IJS"});
}

TEST_F(WordListPageTest, TheDuplicateWordIsSelectedForRetyping) {
  Wizard().AddWord(QStringLiteral("cat"), QStringLiteral("A pet"));
  // The refused word is left selected in the box so that it can be typed over.
  Wizard().AddWord(QStringLiteral("Cat"), QStringLiteral("Again"));
  // Leaving the box for the button has cleaned the word already.
  EXPECT_EQ(page_->NewWordBox->selectedText(), QStringLiteral("CAT"));
}

TEST_F(WordListPageTest, EnterMovesFromTheWordToTheClueAndAddsFromTheClue) {
  page_->NewWordBox->setFocus();
  QTest::keyClicks(page_->NewWordBox, QStringLiteral("owl"));
  // Return in the word box moves the focus to the clue instead of adding the word.
  QTest::keyClick(page_->NewWordBox, Qt::Key_Return);
  EXPECT_TRUE(page_->NewClueBox->hasFocus());
  QTest::keyClicks(page_->NewClueBox, QStringLiteral("A night bird"));
  // Return in the clue box adds the word instead of starting a new line.
  QTest::keyClick(page_->NewClueBox, Qt::Key_Return);
  EXPECT_EQ(StoredWords(), QStringList{"OWL"});
  EXPECT_EQ(Wizard().Session().Puzzle.Words.Entry(1).Clue, QStringLiteral("A night bird"));
}

TEST_F(WordListPageTest, TabLeadsFromTheClueToTheAddButtonAndTypesNothing) {
  page_->NewWordBox->setFocus();
  QTest::keyClicks(page_->NewWordBox, QStringLiteral("owl"));
  QTest::keyClick(page_->NewWordBox, Qt::Key_Tab);
  ASSERT_TRUE(page_->NewClueBox->hasFocus());
  QTest::keyClicks(page_->NewClueBox, QStringLiteral("A night bird"));
  // Tab leaves the clue box without typing a tab into it, and Space on the focused button clicks
  // it.
  QTest::keyClick(page_->NewClueBox, Qt::Key_Tab);
  EXPECT_EQ(page_->NewClueBox->toPlainText(), QStringLiteral("A night bird"));
  ASSERT_TRUE(page_->AddWordButton->hasFocus());
  QTest::keyClick(page_->AddWordButton, Qt::Key_Space);
  EXPECT_EQ(StoredWords(), QStringList{"OWL"});
}

TEST_F(WordListPageTest, TheWordBoxIsCleanedWhenItLosesTheFocus) {
  page_->NewWordBox->setFocus();
  QTest::keyClicks(page_->NewWordBox, QStringLiteral("don't"));
  // Moving the focus away cleans the word, which drops the apostrophe and uppercases the rest.
  page_->NewClueBox->setFocus();
  EXPECT_EQ(page_->NewWordBox->text(), QStringLiteral("DONT"));
}

TEST_F(WordListPageTest, EditingAWordTakesItOutUntilItIsAddedAgain) {
  Wizard().AddWord(QStringLiteral("cat"), QStringLiteral("A pet"));
  Wizard().AddWord(QStringLiteral("dog"), QStringLiteral("Barks"));
  Select(QStringLiteral("CAT"));
  // Return on a chosen row loads its word and clue into the boxes and takes the word out of both
  // the stored list and the display.
  QTest::keyClick(page_->WordListBox, Qt::Key_Return);
  EXPECT_EQ(page_->NewWordBox->text(), QStringLiteral("CAT"));
  EXPECT_EQ(page_->NewClueBox->toPlainText(), QStringLiteral("A pet"));
  EXPECT_EQ(StoredWords(), QStringList{"DOG"});
  EXPECT_EQ(Listed(), QStringList{"DOG"});
  EXPECT_EQ(page_->WordCountLabel->text(), QStringLiteral("1 word"));
  // Adding it again appends it after DOG in storage.
  Wizard().Click(page_->AddWordButton);
  EXPECT_EQ(StoredWords(), (QStringList{"DOG", "CAT"}));
}

TEST_F(WordListPageTest, RemoveWordDeletesTheChosenWordAndTheLastTakesItsPlace) {
  Wizard().AddWord(QStringLiteral("ant"), QStringLiteral("Small"));
  Wizard().AddWord(QStringLiteral("bee"), QStringLiteral("Buzzes"));
  Wizard().AddWord(QStringLiteral("cow"), QStringLiteral("Moos"));
  Select(QStringLiteral("ANT"));
  // With empty boxes and a chosen row, the button removes that word. The last entry, COW, moves
  // into ANT's place, so storage reads COW, BEE.
  Wizard().Click(page_->ClearFieldsButton);
  EXPECT_EQ(StoredWords(), (QStringList{"COW", "BEE"}));
  EXPECT_EQ(Listed(), (QStringList{"BEE", "COW"}));
  EXPECT_TRUE(page_->NewWordBox->text().isEmpty());
  EXPECT_TRUE(page_->NewClueBox->toPlainText().isEmpty());
}

TEST_F(WordListPageTest, RemoveWordWithTypedTextOnlyDiscardsTheText) {
  Wizard().AddWord(QStringLiteral("ant"), QStringLiteral("Small"));
  Select(QStringLiteral("ANT"));
  page_->NewWordBox->setText(QStringLiteral("bee"));
  // Typed text comes first: the button only empties the boxes, and the chosen word stays in the
  // list.
  Wizard().Click(page_->ClearFieldsButton);
  EXPECT_EQ(StoredWords(), QStringList{"ANT"});
  EXPECT_TRUE(page_->NewWordBox->text().isEmpty());
}

TEST_F(WordListPageTest, ClearingTheListAsksFirst) {
  Wizard().AddWord(QStringLiteral("ant"), QStringLiteral("Small"));
  // Cancel leaves the list untouched.
  Wizard().Prompter.Answers = {PromptAnswer::Cancel};
  page_->ClearWordListItem->trigger();
  EXPECT_EQ(StoredWords(), QStringList{"ANT"});
  const ScriptedPrompter::Call& question = Wizard().Prompter.Calls.back();
  EXPECT_EQ(question.Text,
            QStringLiteral("This will clear your entire word list.  If you do not want to do "
                           "this, click Cancel.  If you want to proceed and clear your word "
                           "list, click OK."));
  EXPECT_EQ(question.Icon, PromptIcon::Question);
  EXPECT_EQ(question.Buttons, PromptButtons::OkCancel);

  // Ok empties the list, clears the changed flag and resets the count label.
  Wizard().Prompter.Answers = {PromptAnswer::Ok};
  page_->ClearWordListItem->trigger();
  EXPECT_TRUE(StoredWords().isEmpty());
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_FALSE(Wizard().Session().Puzzle.Words.WordListChanged);
  EXPECT_EQ(page_->WordCountLabel->text(), QStringLiteral("Your word list is currently empty"));
}

TEST_F(WordListPageTest, TheToolsMenuOffersSaveAndClearOnlyForAListWithWords) {
  // With an empty list only the open item shows; the save item, the divider and the clear item
  // stay hidden.
  QTest::mousePress(page_->WordListToolsButton, Qt::LeftButton);
  EXPECT_TRUE(page_->WordListToolsMenu->isVisible());
  EXPECT_TRUE(page_->OpenWordListItem->isVisible());
  EXPECT_FALSE(page_->SaveWordListItem->isVisible());
  EXPECT_FALSE(page_->WordListToolsDiv->isVisible());
  EXPECT_FALSE(page_->ClearWordListItem->isVisible());
  page_->WordListToolsMenu->hide();

  Wizard().AddWord(QStringLiteral("ant"), QStringLiteral("Small"));
  QTest::mousePress(page_->WordListToolsButton, Qt::LeftButton);
  EXPECT_TRUE(page_->SaveWordListItem->isVisible());
  EXPECT_TRUE(page_->WordListToolsDiv->isVisible());
  EXPECT_TRUE(page_->ClearWordListItem->isVisible());
  // The menu opens at the button's bottom-left corner in screen coordinates.
  const QPoint belowButton =
      page_->WordListToolsButton->mapToGlobal(QPoint(0, page_->WordListToolsButton->height()));
  EXPECT_EQ(page_->WordListToolsMenu->pos(), belowButton);
  page_->WordListToolsMenu->hide();
}

// The file closes when it goes out of scope on return, so its bytes are written before the path is
// used. A failed open is recorded as a test failure.
QString WriteList(const QString& path, const QByteArray& lines) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(lines);
  return path;
}

TEST_F(WordListPageTest, OpeningAListFromTheToolsMenuMergesItsWords) {
  Wizard().AddWord(QStringLiteral("ant"), QStringLiteral("Small"));
  // The file's ANT is already in the list and is skipped, so only BEE is added. The text typed in
  // the box is cleared by the open.
  Wizard().Dialogs.Answers.push_back(
      WriteList(Wizard().FilePath(QStringLiteral("more.vwl")), "BEE:  Buzzes\r\nANT:  Again\r\n"));
  page_->NewWordBox->setText(QStringLiteral("typed"));
  page_->OpenWordListItem->trigger();
  EXPECT_EQ(StoredWords(), (QStringList{"ANT", "BEE"}));
  EXPECT_EQ(Listed(), (QStringList{"ANT", "BEE"}));
  EXPECT_EQ(page_->WordCountLabel->text(), QStringLiteral("2 words"));
  EXPECT_TRUE(page_->NewWordBox->text().isEmpty());
  const ScriptedFileDialogs::Call& dialog = Wizard().Dialogs.Calls.back();
  EXPECT_EQ(dialog.Title, QStringLiteral("Open word list..."));
  EXPECT_EQ(dialog.Filter,
            QStringLiteral("Word lists (*.vwl)|*.vwl;*.vcw;*.txt|All files (*.*)|*.*"));
  // A list that had no file takes the opened one's; a list that had one is now a merge.
  EXPECT_EQ(Wizard().Session().WordListFileName, Wizard().FilePath(QStringLiteral("more.vwl")));
  // A second open onto a list that already has a file name counts as a merge, so the name is
  // cleared and COW is added.
  Wizard().Dialogs.Answers.push_back(
      WriteList(Wizard().FilePath(QStringLiteral("third.vwl")), "COW:  Moos\r\n"));
  page_->OpenWordListItem->trigger();
  EXPECT_TRUE(Wizard().Session().WordListFileName.isEmpty());
  EXPECT_EQ(StoredWords(), (QStringList{"ANT", "BEE", "COW"}));
}

TEST_F(WordListPageTest, SavingFromTheToolsMenuNeverOverwritesACrossword) {
  Wizard().AddWord(QStringLiteral("ant"), QStringLiteral("Small"));
  // The dialog returns a crossword name. The save is expected to use the same name with the
  // word-list extension and to leave no crossword file.
  Wizard().Dialogs.Answers.push_back(Wizard().FilePath(QStringLiteral("insects.vcw")));
  page_->SaveWordListItem->trigger();
  EXPECT_TRUE(QFile::exists(Wizard().FilePath(QStringLiteral("insects.vwl"))));
  EXPECT_FALSE(QFile::exists(Wizard().FilePath(QStringLiteral("insects.vcw"))));
  EXPECT_FALSE(Wizard().Session().Puzzle.Words.WordListChanged);
  const ScriptedFileDialogs::Call& dialog = Wizard().Dialogs.Calls.back();
  EXPECT_EQ(dialog.Title, QStringLiteral("Save word list..."));
  EXPECT_EQ(dialog.DefaultExtension, QStringLiteral("vwl"));
}

}  // namespace
}  // namespace vantrel::testing
