/*
 * Checks what happens when Next is clicked on the word-list page at step 2. It covers lists that
 * must be refused, typed text not yet added, and the offer to save a new or changed list on the
 * way to step 4. Each test builds a harness, reaches step 2 and adds words. It then clears the
 * prompter's recorded calls, so only the messages raised by Next are checked. Answers for the
 * prompter and the file dialog are queued before the click that uses them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "WizardHarness.h"
#include "shell/gui/pages/WordListPage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel::testing {
namespace {

using WordPairs = std::vector<std::pair<QString, QString>>;

// One refused list: Name labels the case, Words are added with the same clue, Pairs is the
// letter-pair setting, and Message is the only prompt that Next may raise.
struct RefusedList {
  const char* Name;
  std::vector<const char*> Words;
  const char* Pairs;
  const char* Message;
};

// Lets gtest print the case by its name alone.
void PrintTo(const RefusedList& list, std::ostream* out) { *out << list.Name; }

class RefusedListTest : public ::testing::TestWithParam<RefusedList> {};

TEST_P(RefusedListTest, KeepsTheWordListPage) {
  Settings settings;
  settings.Pairs.ParseCombineSetting(QString::fromUtf8(GetParam().Pairs));
  WizardHarness wizard(settings);
  wizard.Start();
  wizard.GoToNewWordList();
  for (const char* word : GetParam().Words) {
    wizard.AddWord(QString::fromUtf8(word), QStringLiteral("A clue"));
  }
  wizard.Prompter.Calls.clear();
  wizard.Next();
  // A refusal keeps step 2 and shows exactly one information message.
  EXPECT_EQ(wizard.Step(), 2);
  ASSERT_EQ(wizard.Prompter.Calls.size(), 1u);
  EXPECT_EQ(wizard.Prompter.Calls[0].Text, QString::fromUtf8(GetParam().Message));
  EXPECT_EQ(wizard.Prompter.Calls[0].Icon, PromptIcon::Information);
}

const char kTooFew[] = "You must have at least two words in the word list before you can continue.";
const char kNoSharedLetters[] =
    "None of the words in this list share any letters, and thus there would be no way to "
    "intersect any of them.  Add more words to the list that use some of the same letters as the "
    "words that are already in the list.";

// all and box fail because a letter repeated inside one word does not count as shared. Once IJ is
// combined, ijs and bijl have only the pair IJ in common, and the test expects that not to count
// either. The last argument names each case by its Name.
INSTANTIATE_TEST_SUITE_P(
    Lists, RefusedListTest,
    ::testing::Values(RefusedList{"Empty", {}, "", kTooFew},
                      RefusedList{"OneWord", {"cat"}, "", kTooFew},
                      RefusedList{"NothingShared", {"cat", "dog"}, "", kNoSharedLetters},
                      RefusedList{"OnlyARepeatInOneWord", {"all", "box"}, "", kNoSharedLetters},
                      RefusedList{"OnlyACombinedPair", {"ijs", "bijl"}, "IJ", kNoSharedLetters}),
    [](const ::testing::TestParamInfo<RefusedList>& info) { return info.param.Name; });

class WordListNextTest : public ::testing::Test {
 protected:
  // Clearing the calls after the adds keeps the messages from adding out of the checks.
  void StartWith(const WordPairs& words) {
    wizard_.Start();
    wizard_.GoToNewWordList();
    for (const auto& [word, clue] : words) wizard_.AddWord(word, clue);
    wizard_.Prompter.Calls.clear();
  }

  WordListPage& Page() { return *wizard_.Form().Pages().ListEditing; }

  WizardHarness wizard_;
};

TEST_F(WordListNextTest, TypedTextMustBeAddedOrClearedFirst) {
  StartWith({{"cat", "A pet"}, {"bat", "Flies at night"}});
  // Even a single space left in the word box blocks Next.
  Page().NewWordBox->setText(QStringLiteral(" "));
  wizard_.Next();
  EXPECT_EQ(wizard_.Step(), 2);
  EXPECT_EQ(wizard_.LastMessage(),
            QStringLiteral("Before you continue, please either click the Add button or the Clear "
                           "button, depending on whether or not you want to save this word."));
}

TEST_F(WordListNextTest, AWordSharingLettersLetsTheListPass) {
  StartWith({{"cat", "A pet"}, {"dog", "Barks"}});
  // cat and dog share no letter, so this Next is refused; bat then shares a and t with cat.
  wizard_.Next();
  EXPECT_EQ(wizard_.Step(), 2);
  wizard_.AddWord(QStringLiteral("bat"), QStringLiteral("Flies at night"));
  wizard_.Prompter.Answers = {PromptAnswer::No};
  wizard_.Next();
  EXPECT_EQ(wizard_.Step(), 4);
}

TEST_F(WordListNextTest, SavingANewListOnTheWayOn) {
  StartWith({{"cat", "A pet"}, {"bat", "Flies at night"}});
  const QString chosen = wizard_.FilePath(QStringLiteral("animals"));
  wizard_.Prompter.Answers = {PromptAnswer::Yes};
  // The dialog returns a path with no extension, and the file is expected at exactly that path.
  wizard_.Dialogs.Answers.push_back(chosen);
  wizard_.Next();
  EXPECT_EQ(wizard_.Step(), 4);
  const ScriptedPrompter::Call& question = wizard_.Prompter.Calls.front();
  EXPECT_EQ(question.Text, QStringLiteral("Do you want to save this word list for future use "
                                          "before continuing?"));
  EXPECT_EQ(question.Icon, PromptIcon::Question);
  EXPECT_EQ(question.Buttons, PromptButtons::YesNo);
  const ScriptedFileDialogs::Call& dialog = wizard_.Dialogs.Calls.back();
  EXPECT_TRUE(dialog.Save);
  EXPECT_EQ(dialog.Filter, QStringLiteral("Word lists (*.vwl)|*.vwl|All files (*.*)|*.*"));
  EXPECT_EQ(dialog.Title, QStringLiteral("Save word list..."));
  EXPECT_EQ(dialog.DefaultExtension, QStringLiteral("vwl"));
  EXPECT_TRUE(QFile::exists(chosen));
  EXPECT_EQ(wizard_.Session().WordListFileName, chosen);
  // Saving records the chosen name in the session and clears the changed flag.
  EXPECT_FALSE(wizard_.Session().Puzzle.Words.WordListChanged);
}

TEST_F(WordListNextTest, CancellingTheSaveDialogStaysOnThePage) {
  StartWith({{"cat", "A pet"}, {"bat", "Flies at night"}});
  wizard_.Prompter.Answers = {PromptAnswer::Yes};
  // No dialog answer is queued, so the save gets no path; the wizard stays on step 2 and the list
  // is still marked changed.
  wizard_.Next();
  EXPECT_EQ(wizard_.Step(), 2);
  EXPECT_TRUE(wizard_.Session().Puzzle.Words.WordListChanged);
}

TEST_F(WordListNextTest, AChangedListFromAFileIsOfferedForSavingUnderItsName) {
  const QString path = wizard_.FilePath(QStringLiteral("pets.vwl"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Each word-list line is the word, a colon, two spaces and the clue, ended by CRLF.
  file.write("CAT:  A pet\r\nBAT:  Flies at night\r\n");
  file.close();
  wizard_.Start();
  wizard_.Next();
  // Choosing to open a list on page 1 makes the next Next show the open dialog, which returns the
  // file written above.
  wizard_.Form().Pages().ListSource->OpenWordListOption->setChecked(true);
  wizard_.Dialogs.Answers.push_back(path);
  wizard_.Next();
  ASSERT_EQ(wizard_.Step(), 2);
  wizard_.Prompter.Answers = {PromptAnswer::No};
  wizard_.Next();
  EXPECT_EQ(wizard_.Step(), 4);
  EXPECT_TRUE(wizard_.Prompter.Calls.empty());  // an unchanged list is not offered

  // Back from step 4 returns to the list. One added word marks the list changed, and the save
  // question is then worded for a list that already has a file.
  wizard_.Back();
  wizard_.AddWord(QStringLiteral("rat"), QStringLiteral("Gnaws"));
  wizard_.Prompter.Answers = {PromptAnswer::No};
  wizard_.Next();
  EXPECT_EQ(wizard_.Prompter.Calls.back().Text,
            QStringLiteral("You have made changes to this word list.  Do you want to save it "
                           "before continuing?"));
}

}  // namespace
}  // namespace vantrel::testing
