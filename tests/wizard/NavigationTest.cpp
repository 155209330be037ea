/*
 * Tests the wizard's page flow, with pages named by step number. The welcome page is step 0, then
 * word-list source, word list, primary word, name, size and summary up to step 6, the preview at 8
 * and the last page at 9. The tests cover which page and commands are shown, and how steps 3 and 6
 * are skipped unless Settings.ShowOptionalSteps is set. They also cover the primary word, reuse of
 * a made puzzle on Back and Next, Alt+arrows, double-clicks, warnings before losing work, and
 * opening and closing files. The harness's ScriptedPrompter answers questions from the queued
 * Answers and records each Call; ScriptedFileDialogs does the same for file dialogs, and
 * Generation counts layout attempts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "WizardHarness.h"
#include "controls/VantrelLink.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/PrimaryWordPage.h"
#include "shell/gui/pages/SummaryPage.h"
#include "shell/gui/pages/WelcomePage.h"
#include "shell/gui/pages/WordListPage.h"

namespace vantrel::testing {
namespace {

// Entered in lower case; the primary-word list shows them in upper case, as the later findItems
// for "CAR" and "ARC" rely on.
const std::vector<std::pair<QString, QString>> kWords = {
    {"cat", "A small pet"}, {"car", "It has four wheels"}, {"arc", "Part of a circle"}};

Settings WithOptionalSteps() {
  Settings settings;
  settings.ShowOptionalSteps = true;
  return settings;
}

// The pages that are shown, by step number.
std::vector<int> VisiblePages(MainForm& form) {
  // Steps without a page give nullptr and are skipped; a step counts only if its page is visible.
  std::vector<int> visible;
  for (int step = 0; step <= 9; ++step) {
    const QWidget* page = form.Pages().Of(static_cast<WizardStep>(step));
    if (page != nullptr && page->isVisible()) {
      visible.push_back(step);
    }
  }
  return visible;
}

// Which of Back, Next and Start over the navigation bar shows. The defaulted == lets EXPECT_EQ
// compare whole states.
struct NavState {
  bool Back;
  bool Next;
  bool StartOver;
  friend bool operator==(const NavState&, const NavState&) = default;
};

NavState Nav(MainForm& form) {
  return {form.Nav->ShowBack(), form.Nav->ShowNext(), form.Nav->ShowStartOver()};
}

// From the start to the primary-word page with the three words, declining to save the list.
void GoToPrimaryWordPage(WizardHarness& wizard) {
  wizard.Start();
  wizard.GoToNewWordList();
  for (const auto& [word, clue] : kWords) wizard.AddWord(word, clue);
  // The queued No declines the offer to save the new word list on leaving it. With optional steps
  // the wizard then lands on step 3, and without them on step 4.
  wizard.Prompter.Answers = {PromptAnswer::No};
  wizard.Next();
}

TEST(Navigation, EachPageShowsAloneWithItsCommands) {
  WizardHarness wizard;
  wizard.Start();
  MainForm& form = wizard.Form();
  EXPECT_EQ(VisiblePages(form), std::vector<int>{0});
  // The welcome page offers only Next.
  EXPECT_EQ(Nav(form), (NavState{false, true, false}));
  wizard.Next();
  EXPECT_EQ(VisiblePages(form), std::vector<int>{1});
  EXPECT_EQ(Nav(form), (NavState{true, true, false}));
  wizard.Next();
  // Next from step 1 opened step 2, the word list, with its default choice.
  for (const auto& [word, clue] : kWords) wizard.AddWord(word, clue);
  wizard.Prompter.Answers = {PromptAnswer::No};
  wizard.Next();
  EXPECT_EQ(VisiblePages(form), std::vector<int>{4});
  wizard.Next();
  EXPECT_EQ(VisiblePages(form), std::vector<int>{5});
  EXPECT_EQ(Nav(form), (NavState{true, true, false}));
  // Without optional steps, choosing a size makes the puzzle and skips the summary, going from
  // step 5 straight to 8.
  wizard.ChooseSize(QStringLiteral("10"), QStringLiteral("10"));
  EXPECT_EQ(VisiblePages(form), std::vector<int>{8});
  // Start over is shown only once a puzzle exists.
  EXPECT_EQ(Nav(form), (NavState{true, true, true}));
  EXPECT_TRUE(form.Nav->ShowAbout());
  EXPECT_TRUE(form.Nav->ShowOptions());
  wizard.Next();
  EXPECT_EQ(VisiblePages(form), std::vector<int>{9});
  // The last page has no Next.
  EXPECT_EQ(Nav(form), (NavState{true, false, true}));
}

TEST(Navigation, WithoutOptionalStepsThePrimaryWordAndSummaryPagesAreSkipped) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.AddWord(QStringLiteral("cat"), QStringLiteral("A pet"));
  wizard.AddWord(QStringLiteral("car"), QStringLiteral("Drives"));
  wizard.Prompter.Answers = {PromptAnswer::No};
  wizard.Next();
  // Step 3 is skipped both ways: Next goes from 2 to 4 and Back from 4 to 2.
  EXPECT_EQ(wizard.Step(), 4);
  wizard.Back();
  EXPECT_EQ(wizard.Step(), 2);
}

TEST(Navigation, WithOptionalStepsEveryPageIsShownBeforeTheFirstPuzzle) {
  WizardHarness wizard(WithOptionalSteps());
  GoToPrimaryWordPage(wizard);
  EXPECT_EQ(wizard.Step(), 3);
  wizard.Next();
  EXPECT_EQ(wizard.Step(), 4);
  wizard.Back();
  EXPECT_EQ(wizard.Step(), 3);
  wizard.Next();
  // The spaces around the name are trimmed, as the summary's 'Pets' shows.
  wizard.Form().Pages().Naming->CrosswordNameBox->setText(QStringLiteral("  Pets  "));
  wizard.Next();
  wizard.ChooseSize(QStringLiteral("11"), QStringLiteral("12"));
  // With optional steps, choosing the size leads to the summary rather than to a new puzzle.
  ASSERT_EQ(wizard.Step(), 6);
  EXPECT_EQ(wizard.Form().Pages().Summary->SummaryLabel->text(),
            QStringLiteral("This crossword is named 'Pets'.  It will have up to 3 words.  It will "
                           "measure 11 letters wide, by 12 letters high."));
  // No layout is tried until Next on the summary.
  EXPECT_EQ(wizard.Generation.Attempts, 0);
  wizard.Next();
  EXPECT_EQ(wizard.Step(), 8);

  // Once a puzzle is made, the summary is not shown again.
  wizard.Back();
  EXPECT_EQ(wizard.Step(), 5);
  wizard.ChooseSize(QStringLiteral("12"), QStringLiteral("12"));
  EXPECT_EQ(wizard.Step(), 8);
}

TEST(Navigation, ThePrimaryWordIsChosenFromTheList) {
  WizardHarness wizard(WithOptionalSteps());
  GoToPrimaryWordPage(wizard);
  PrimaryWordPage& page = *wizard.Form().Pages().PrimaryChoice;
  ASSERT_EQ(page.PrimaryWordBox->count(), 3);
  // No primary word is the default choice.
  EXPECT_TRUE(page.NoPrimaryOption->isChecked());

  // Choosing the primary-word option with no word selected keeps the wizard on step 3 and explains
  // why.
  page.ChoosePrimaryOption->setChecked(true);
  wizard.Prompter.Calls.clear();
  wizard.Next();
  EXPECT_EQ(wizard.Step(), 3);
  EXPECT_EQ(wizard.LastMessage(),
            QStringLiteral("Please choose the word that you would like to be the primary word "
                           "from the list to the left.  If you have changed your mind and do not "
                           "want to choose a primary word, please choose the first option."));

  page.NoPrimaryOption->setChecked(true);
  const QListWidgetItem* car = page.PrimaryWordBox->findItems("CAR", Qt::MatchExactly).front();
  page.PrimaryWordBox->setCurrentItem(const_cast<QListWidgetItem*>(car));
  // Selecting a word checks the primary-word option even though the no-primary option was checked
  // just before.
  EXPECT_TRUE(page.ChoosePrimaryOption->isChecked());  // choosing a word chooses the option
  wizard.Next();
  EXPECT_EQ(wizard.Step(), 4);
  // The value matches numbering the words from one in the order they were added: cat 1, car 2, arc
  // 3. The next test's ARC giving 3 agrees.
  EXPECT_EQ(wizard.Session().PrimaryWord, 2);
  wizard.Next();
  wizard.ChooseSize(QStringLiteral("10"), QStringLiteral("10"));
  EXPECT_EQ(wizard.Form().Pages().Summary->SummaryLabel->text(),
            QStringLiteral("This crossword does not have a name.  It will have up to 3 words, "
                           "including the primary word, 'CAR'.  It will measure 10 letters wide, "
                           "by 10 letters high."));
}

TEST(Navigation, AClickOnTheHighlightedPrimaryWordChoosesItAgain) {
  WizardHarness wizard(WithOptionalSteps());
  GoToPrimaryWordPage(wizard);
  PrimaryWordPage& page = *wizard.Form().Pages().PrimaryChoice;
  QListWidget* list = page.PrimaryWordBox;
  const QRect arc = list->visualItemRect(list->findItems("ARC", Qt::MatchExactly).front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, arc.center());
  ASSERT_TRUE(page.ChoosePrimaryOption->isChecked());

  wizard.Click(page.NoPrimaryOption);
  ASSERT_TRUE(page.NoPrimaryOption->isChecked());
  // The second click lands on the item that is already current. The option must still follow, so
  // it has to react to the click and not only to a change of the current item.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, arc.center());
  EXPECT_TRUE(page.ChoosePrimaryOption->isChecked());
  wizard.Next();
  EXPECT_EQ(wizard.Session().PrimaryWord, 3);
}

TEST(Navigation, BackFromThePuzzleAndNextAgainShowsTheSamePuzzleWithoutMakingANewOne) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords(kWords);
  wizard.ChooseSize(QStringLiteral("10"), QStringLiteral("10"));
  ASSERT_EQ(wizard.Step(), 8);
  // The attempt count and grid are kept here so that the later checks can show no new layout was
  // made.
  const int attempts = wizard.Generation.Attempts;
  const Layout layout = wizard.Session().Puzzle.Grid;
  // Next to step 9 and Back to step 8, then Back to the size page and Next with the same size.
  wizard.Next();
  wizard.Back();
  EXPECT_EQ(wizard.Step(), 8);
  wizard.Back();
  EXPECT_EQ(wizard.Step(), 5);
  wizard.Next();
  EXPECT_EQ(wizard.Step(), 8);
  EXPECT_EQ(wizard.Generation.Attempts, attempts);
  EXPECT_EQ(wizard.Session().Puzzle.Grid, layout);

  // Another size makes another puzzle.
  wizard.Back();
  // A different size must make a new puzzle. Width 11 shows that ChooseSize takes the width first.
  wizard.ChooseSize(QStringLiteral("11"), QStringLiteral("10"));
  EXPECT_EQ(wizard.Step(), 8);
  EXPECT_GT(wizard.Generation.Attempts, attempts);
  EXPECT_EQ(wizard.Session().Puzzle.GridWidth, 11);
}

TEST(Navigation, MakeAnotherPuzzleLaysTheSameWordsOutAgain) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords(kWords);
  wizard.ChooseSize(QStringLiteral("10"), QStringLiteral("10"));
  const int attempts = wizard.Generation.Attempts;
  // The retry link makes a new layout of the same words at the same 10 by 10 size.
  wizard.ClickLink(wizard.Form().Pages().Preview->RetryButton);
  EXPECT_EQ(wizard.Step(), 8);
  EXPECT_GT(wizard.Generation.Attempts, attempts);
  EXPECT_EQ(wizard.Session().Puzzle.GridWidth, 10);
}

TEST(Navigation, AltArrowsGoBackAndOnWhenTheCommandIsShown) {
  WizardHarness wizard;
  wizard.Start();
  // Back is not shown on the welcome page, so Alt+Left does nothing.
  QTest::keyClick(&wizard.Form(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(wizard.Step(), 0);
  // Sent to a radio button inside the page, Alt+Right still goes on, so the shortcut works from
  // focus within a page.
  QTest::keyClick(wizard.Form().Pages().Welcome->NewCrosswordOption, Qt::Key_Right,
                  Qt::AltModifier);
  EXPECT_EQ(wizard.Step(), 1);
  QTest::keyClick(&wizard.Form(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(wizard.Step(), 0);
}

TEST(Navigation, DoubleClickingAChoiceTakesItAndGoesOn) {
  WizardHarness wizard;
  wizard.Start();
  // A double-click both chooses the option and acts as Next.
  QTest::mouseDClick(wizard.Form().Pages().Welcome->NewCrosswordOption, Qt::LeftButton);
  EXPECT_EQ(wizard.Step(), 1);
}

TEST(Navigation, BackFromAChangedWordListAsksFirst) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.AddWord(QStringLiteral("cat"), QStringLiteral("A pet"));
  // Cancel keeps the changed word list on step 2. The question is a warning with OK and Cancel,
  // and Cancel is the default.
  wizard.Prompter.Answers = {PromptAnswer::Cancel};
  wizard.Back();
  EXPECT_EQ(wizard.Step(), 2);
  const ScriptedPrompter::Call& question = wizard.Prompter.Calls.back();
  EXPECT_EQ(question.Text,
            QStringLiteral("If you return to the previous page, your word list will be lost.  "
                           "Are you sure you want to do this?  Click Cancel if you want to "
                           "return to editing your word list."));
  EXPECT_EQ(question.Icon, PromptIcon::Warning);
  EXPECT_EQ(question.Buttons, PromptButtons::OkCancel);
  EXPECT_EQ(question.DefaultAnswer, PromptAnswer::Cancel);
  // OK lets Back discard the list and return to step 1.
  wizard.Prompter.Answers = {PromptAnswer::Ok};
  wizard.Back();
  EXPECT_EQ(wizard.Step(), 1);
}

TEST(Navigation, StartOverForgetsThePuzzleButKeepsTheAuthor) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  for (const auto& [word, clue] : kWords) wizard.AddWord(word, clue);
  wizard.Prompter.Answers = {PromptAnswer::No};
  wizard.Next();
  // The author's name, which Start over must keep.
  wizard.Form().Pages().Naming->UserNameBox->setText(QStringLiteral("Ann Author"));
  wizard.Next();
  wizard.ChooseSize(QStringLiteral("10"), QStringLiteral("10"));
  ASSERT_EQ(wizard.Step(), 8);

  wizard.Prompter.Answers = {PromptAnswer::Cancel};
  // Cancelling Start over leaves the puzzle on the preview.
  wizard.ClickNav(NavBar::StartOver);
  EXPECT_EQ(wizard.Step(), 8);
  const ScriptedPrompter::Call& question = wizard.Prompter.Calls.back();
  EXPECT_EQ(question.Text,
            QStringLiteral("This will take you back to the first page, where you can create a "
                           "totally new crossword puzzle.  If you have not saved this puzzle, it "
                           "will be lost.\r\n\r\nClick OK to start over, or Cancel to return to "
                           "this puzzle."));
  EXPECT_EQ(question.Icon, PromptIcon::Warning);
  EXPECT_EQ(question.DefaultAnswer, PromptAnswer::Cancel);

  wizard.Prompter.Answers = {PromptAnswer::Ok};
  // OK goes to step 0 and clears the words, numbers, size and signature, but AuthorName survives.
  wizard.ClickNav(NavBar::StartOver);
  EXPECT_EQ(wizard.Step(), 0);
  const Crossword& puzzle = wizard.Session().Puzzle;
  EXPECT_EQ(puzzle.Words.WordCount(), 0);
  EXPECT_EQ(puzzle.NumberCount(), 0);
  EXPECT_EQ(puzzle.GridWidth, 0);
  EXPECT_TRUE(puzzle.PuzzleSignature.isEmpty());
  EXPECT_EQ(puzzle.AuthorName, QStringLiteral("Ann Author"));
}

// VANTREL_TEST_DATA_DIR is a string macro joined to the file name by literal concatenation.
const QString kPetsPuzzle = QStringLiteral(VANTREL_TEST_DATA_DIR "/files/pets.vcw");

TEST(OpeningAPuzzle, TheFirstPageOpensASavedPuzzle) {
  WizardHarness wizard;
  wizard.Start();
  wizard.Form().Pages().Welcome->OpenCrosswordOption->setChecked(true);
  // No file answer is queued, so the open dialog counts as cancelled and the welcome page stays.
  wizard.Next();  // cancelled
  EXPECT_EQ(wizard.Step(), 0);
  const ScriptedFileDialogs::Call& dialog = wizard.Dialogs.Calls.back();
  EXPECT_FALSE(dialog.Save);
  // The filter is written as pairs of description and pattern separated by "|".
  EXPECT_EQ(dialog.Filter, QStringLiteral("Crossword puzzles (*.vcw;*.ipuz;*.puz)|*.vcw;*.ipuz;"
                                          "*.puz|All files (*.*)|*.*"));
  EXPECT_EQ(dialog.Title, QStringLiteral("Open crossword..."));

  // With a file queued, the saved puzzle is opened and shown directly on the preview, with its
  // file name remembered.
  wizard.Dialogs.Answers.push_back(kPetsPuzzle);
  wizard.Next();
  EXPECT_EQ(wizard.Step(), 8);
  EXPECT_TRUE(wizard.Form().Pages().Preview->LoadedPuzzleFrame->isVisible());
  EXPECT_EQ(wizard.Session().CrosswordFileName, kPetsPuzzle);
}

TEST(OpeningAPuzzle, AWordListChosenAsAPuzzleStartsANewPuzzleWithItsWords) {
  WizardHarness wizard;
  const QString path = wizard.FilePath(QStringLiteral("pets.vwl"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A word list written as "WORD:  clue" lines with CRLF breaks, not a puzzle.
  file.write("CAT:  A pet\r\nDOG:  Barks\r\n");
  file.close();
  wizard.Start();
  wizard.Form().Pages().Welcome->OpenCrosswordOption->setChecked(true);
  wizard.Dialogs.Answers.push_back(path);
  std::vector<int> pagesUnderMessages;
  // The pages visible at the moment of each question are recorded, to check which page lies under
  // the message.
  wizard.Prompter.WhenAsked = [&] { pagesUnderMessages = VisiblePages(wizard.Form()); };
  wizard.Next();
  // The message comes over the word list it speaks of.
  EXPECT_EQ(pagesUnderMessages, std::vector<int>{2});
  EXPECT_EQ(wizard.Step(), 2);
  EXPECT_EQ(wizard.Form().Pages().ListEditing->WordListBox->count(), 2);
  // The new puzzle is not tied to the opened file, so a later save cannot overwrite the word list
  // as a puzzle.
  EXPECT_TRUE(wizard.Session().CrosswordFileName.isEmpty());
  EXPECT_EQ(wizard.LastMessage(),
            QStringLiteral("The file you have opened is a word list, not a completed puzzle.  "
                           "VantrelCrossword has started a new puzzle for you using this word "
                           "list."));
}

TEST(OpeningAPuzzle, ALoadedPuzzleLeadsToItsWordsOrIsRearranged) {
  WizardHarness wizard;
  // Start with a path opens that puzzle at once on the preview.
  wizard.Start(kPetsPuzzle);
  ASSERT_EQ(wizard.Step(), 8);
  PreviewPage& page = *wizard.Form().Pages().Preview;
  // The link leads from the opened puzzle to its four words on step 2.
  wizard.ClickLink(page.JumpToWordListLink);
  EXPECT_EQ(wizard.Step(), 2);
  EXPECT_EQ(wizard.Form().Pages().ListEditing->WordListBox->count(), 4);

  // A second, fresh harness, so the rearranging starts from the opened puzzle and not from the
  // word list.
  WizardHarness again;
  again.Start(kPetsPuzzle);
  // Rearranging makes a new layout, so generation runs and the loaded-puzzle frame is hidden.
  again.ClickLink(again.Form().Pages().Preview->RetryButton2);
  EXPECT_EQ(again.Step(), 8);
  EXPECT_GT(again.Generation.Attempts, 0);
  EXPECT_FALSE(again.Form().Pages().Preview->LoadedPuzzleFrame->isVisible());
  EXPECT_EQ(again.Session().Puzzle.GridWidth, 8);
}

TEST(Closing, OnAChangedWordListTheWindowAsksFirst) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.AddWord(QStringLiteral("cat"), QStringLiteral("A pet"));
  // Cancel keeps the window open. This question uses the question icon rather than a warning.
  wizard.Prompter.Answers = {PromptAnswer::Cancel};
  wizard.Form().close();
  EXPECT_TRUE(wizard.Form().isVisible());
  const ScriptedPrompter::Call& question = wizard.Prompter.Calls.back();
  EXPECT_EQ(question.Text,
            QStringLiteral("You have not saved your word list.  If you close VantrelCrossword at "
                           "this time, it will be lost.  Click Cancel if you do not wish to close "
                           "VantrelCrossword at this time, or click OK to discard your word "
                           "list."));
  EXPECT_EQ(question.Icon, PromptIcon::Question);
  EXPECT_EQ(question.Buttons, PromptButtons::OkCancel);

  wizard.Prompter.Answers = {PromptAnswer::Ok};
  // OK closes the window. The two recorded calls are the cancelled close and this one, so the
  // bar's Close asks only once.
  wizard.ClickNav(NavBar::Close);
  EXPECT_FALSE(wizard.Form().isVisible());
  EXPECT_EQ(wizard.Prompter.Calls.size(), 2u);  // the bar's Close asked once, not twice
}

TEST(Closing, ElsewhereTheWindowClosesAtOnce) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.AddWord(QStringLiteral("cat"), QStringLiteral("A pet"));
  wizard.AddWord(QStringLiteral("car"), QStringLiteral("Drives"));
  // No declines saving the list, so it is no longer counted as unsaved once the wizard leaves step
  // 2.
  wizard.Prompter.Answers = {PromptAnswer::No};
  wizard.Next();
  // Cleared so that any question from closing would show up.
  wizard.Prompter.Calls.clear();
  wizard.Form().close();
  EXPECT_FALSE(wizard.Form().isVisible());
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
}

}  // namespace
}  // namespace vantrel::testing
