/*
 * Tests the generation step, from the notice shown while a puzzle is made to the outcomes that
 * follow. The WizardHarness Generation hooks drive this: BeforeAttempt runs before each attempt
 * with its number, Attempts counts the attempts, Seconds limits a run, and CancelGenerationAfter
 * stops one. The tests cover the notice hiding the pages and commands, cancel keeping the best
 * layout, a primary word that crosses nothing, and the count and list of unused words. They also
 * cover an AcrossLite save that makes the puzzle again at 39 x 39, closing the window in mid-run,
 * and a grid too small for combined letters.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "WizardHarness.h"
#include "controls/VantrelLink.h"
#include "engine/Generator.h"
#include "shell/LayoutReport.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/GenerationNotice.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/PrimaryWordPage.h"

namespace vantrel::testing {
namespace {

using WordPairs = std::vector<std::pair<QString, QString>>;

// QQQ crosses nothing, so no layout uses every word and the generator keeps trying until it is
// stopped.
const WordPairs kNeverComplete = {{"cat", "A small pet"},      {"car", "It has four wheels"},
                                  {"arc", "Part of a circle"}, {"tar", "Black and sticky"},
                                  {"rat", "A rodent"},         {"act", "Do something"},
                                  {"qqq", "Nonsense"}};

Settings WithOptionalSteps() {
  Settings settings;
  settings.ShowOptionalSteps = true;
  return settings;
}

// From page 0 to the primary-word page with the words.
void GoToPrimaryWord(WizardHarness& wizard, const WordPairs& words) {
  // Starts on page 0 and leaves on the primary-word page, step 3; the scripted No answers the
  // question Next may raise after the words.
  wizard.Start();
  wizard.GoToNewWordList();
  for (const auto& [word, clue] : words) wizard.AddWord(word, clue);
  wizard.Prompter.Answers = {PromptAnswer::No};
  wizard.Next();
  ASSERT_EQ(wizard.Step(), 3);
}

void ChoosePrimaryWord(WizardHarness& wizard, const QString& word) {
  PrimaryWordPage& page = *wizard.Form().Pages().PrimaryChoice;
  // The word must be in the list exactly as listed, in capitals, because the first match is taken
  // without checking.
  page.PrimaryWordBox->setCurrentItem(page.PrimaryWordBox->findItems(word, Qt::MatchExactly)[0]);
}

TEST(GenerationPage, TheNoticeShowsWhileThePuzzleIsMade) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords({{"cat", "A small pet"}, {"car", "It has four wheels"}});
  MainForm& form = wizard.Form();
  // Each field starts at the opposite of the expected result, so a hook that never ran fails every
  // check.
  struct Seen {
    bool AnyPage = true;
    bool Notice = false;
    bool Commands = true;
    QString Caption;
  } seen;
  // Runs inside generation, so it sees the window as it is during the run.
  wizard.Generation.BeforeAttempt = [&](int) {
    seen.AnyPage = false;
    for (const QWidget* page : form.Pages().All()) {
      if (page->isVisible()) seen.AnyPage = true;
    }
    seen.Notice =
        form.Notice->NoticeRectangle->isVisible() && form.Notice->TryHardLabel->isVisible() &&
        form.Notice->TryHardLabel->text() == QStringLiteral("Trying different puzzles...");
    seen.Commands = form.Nav->ShowBack() || form.Nav->ShowNext() || form.Nav->ShowAbout() ||
                    form.Nav->ShowOptions();
    seen.Caption = form.Caption();
  };
  // Choosing the size starts generation, so the hook fires during this call.
  wizard.ChooseSize(QStringLiteral("8"), QStringLiteral("8"));
  EXPECT_FALSE(seen.AnyPage);
  EXPECT_TRUE(seen.Notice);
  EXPECT_FALSE(seen.Commands);
  EXPECT_EQ(seen.Caption, QStringLiteral("Generating crossword..."));

  // Both words fit at once, so the first layout is the puzzle.
  EXPECT_EQ(wizard.Generation.Attempts, 1);
  EXPECT_EQ(wizard.Step(), 8);
  EXPECT_FALSE(form.Notice->TryHardLabel->isVisible());
  EXPECT_FALSE(form.Notice->TryHardCancelButton->isVisible());
  EXPECT_TRUE(form.Nav->ShowAbout());
  EXPECT_TRUE(form.Nav->ShowOptions());
}

TEST(GenerationPage, CancelKeepsTheBestLayoutFoundSoFar) {
  WizardHarness wizard(WithOptionalSteps());
  // The same seed is used below to replay the attempts.
  const std::uint64_t seed = 77;
  wizard.Random.Seed(seed);
  // The existing comment covers why; 30 seconds is the limit for the whole run.
  wizard.Generation.Seconds = 30;  // a cancel that goes unheard fails the test, it does not hang
  GoToPrimaryWord(wizard, kNeverComplete);
  ChoosePrimaryWord(wizard, QStringLiteral("CAT"));
  wizard.Next();
  wizard.Next();
  wizard.ChooseSize(QStringLiteral("9"), QStringLiteral("9"));
  MainForm& form = wizard.Form();
  bool cancelShown = false;
  wizard.Generation.BeforeAttempt = [&](int attempt) {
    // Only the third attempt queues the click.
    if (attempt != 3) return;
    // Clicked between the third attempt and the fourth, as the user would.
    QTimer::singleShot(0, [&] {
      cancelShown = form.Notice->TryHardCancelButton->isVisible();
      // singleShot(0) queues the click for the event loop, so it runs after this hook returns and
      // before attempt 4 begins; Attempts therefore ends at 3.
      wizard.ClickLink(form.Notice->TryHardCancelButton);
    });
  };
  wizard.Next();  // past the summary
  ASSERT_EQ(wizard.Step(), 8);
  EXPECT_TRUE(cancelShown);
  EXPECT_EQ(wizard.Generation.Attempts, 3);

  // The same three attempts made again: the puzzle is the first of those that placed most.
  Crossword replay;
  replay.Words = wizard.Session().Puzzle.Words;
  replay.GridWidth = 9;
  replay.GridHeight = 9;
  // A fresh generator with the same seed, so the three attempts draw the same numbers again.
  RandomGenerator random(seed);
  Layout best;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    GenerateAttempt(replay, replay.Words.IndexOf(QStringLiteral("CAT")), wizard.Options.Pairs, {},
                    {}, random);
    // Strictly greater, so among layouts that place the same number of words the first one stays.
    if (replay.Grid.WordsUsed() > best.WordsUsed()) best = replay.Grid;
  }
  EXPECT_EQ(wizard.Session().Puzzle.Grid, best);
  EXPECT_GT(wizard.Session().Puzzle.NumberCount(), 0);
}

TEST(GenerationPage, APrimaryWordThatCrossesNothingLeadsBackToItsPage) {
  WizardHarness wizard(WithOptionalSteps());
  GoToPrimaryWord(wizard, kNeverComplete);
  ChoosePrimaryWord(wizard, QStringLiteral("QQQ"));
  wizard.Next();
  wizard.Next();
  wizard.ChooseSize(QStringLiteral("9"), QStringLiteral("9"));
  wizard.Next();  // past the summary
  // Step 3 is the primary-word page; the word list there is kept with all 7 words.
  EXPECT_EQ(wizard.Step(), 3);
  EXPECT_EQ(wizard.LastMessage(), PrimaryWordCannotCrossText());
  EXPECT_EQ(wizard.Form().Pages().PrimaryChoice->PrimaryWordBox->count(), 7);
  EXPECT_TRUE(wizard.Form().Nav->ShowAbout());
  // An empty signature shows that no puzzle was finished.
  EXPECT_TRUE(wizard.Session().Puzzle.PuzzleSignature.isEmpty());
}

TEST(GenerationPage, TheWordsLeftOutAreCountedAndListedOnRequest) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords({{"cat", "A small pet"},
                     {"car", "It has four wheels"},
                     {"qqq", "Nonsense"},
                     {"zzz", "Sleep"}});
  // Stops after one attempt, so QQQ and ZZZ, which cross nothing, stay unused.
  wizard.CancelGenerationAfter(1);
  wizard.ChooseSize(QStringLiteral("6"), QStringLiteral("6"));
  ASSERT_EQ(wizard.Step(), 8);
  PreviewPage& page = *wizard.Form().Pages().Preview;
  EXPECT_TRUE(page.UnusedWordsLabel->isVisible());
  EXPECT_EQ(page.UnusedWordsLabel->Caption(), QStringLiteral("2 words not used"));
  EXPECT_EQ(page.WordsUsedLabel->text(), PuzzleSizeText(wizard.Session().Puzzle));

  wizard.ClickLink(page.UnusedWordsLabel);
  const ScriptedPrompter::Call& report = wizard.Prompter.Calls.back();
  const std::vector<int>& unplaced = wizard.Session().Puzzle.Grid.Unplaced();
  ASSERT_EQ(unplaced.size(), 2u);
  const WordList& words = wizard.Session().Puzzle.Words;
  // The unused words are named in the order Unplaced gives them, joined by a comma.
  EXPECT_EQ(report.Text,
            QStringLiteral("2 words were not used in this puzzle.  The words that were not used "
                           "in this puzzle were:\r\n\r\n%1, %2.\r\n\r\nWould you like some hints "
                           "on ways to improve this?")
                .arg(words.Entry(unplaced[0]).Word, words.Entry(unplaced[1]).Word));
  EXPECT_EQ(report.Icon, PromptIcon::Information);
  EXPECT_EQ(report.Buttons, PromptButtons::YesNo);
}

TEST(GenerationPage, OneWordLeftOutIsNamed) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords({{"cat", "A small pet"}, {"car", "It has four wheels"}, {"qqq", "Nonsense"}});
  // With only QQQ left out, the caption and the message take their singular forms.
  wizard.CancelGenerationAfter(1);
  wizard.ChooseSize(QStringLiteral("6"), QStringLiteral("6"));
  PreviewPage& page = *wizard.Form().Pages().Preview;
  EXPECT_EQ(page.UnusedWordsLabel->Caption(), QStringLiteral("1 word not used"));
  wizard.ClickLink(page.UnusedWordsLabel);
  EXPECT_EQ(wizard.LastMessage(),
            QStringLiteral("The word QQQ was not used in this puzzle.\r\n\r\nWould you like some "
                           "hints on ways to improve this?"));
}

// A saved puzzle 44 cells wide, whose longest word has 25 letters.
QString WriteWidePuzzle(const QString& path) {
  // The second across word starts at column 20 and, with 25 letters, reaches column 44, so the
  // trimmed width is 44 although the header says 45.
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Title:  Wide\r\nWidth:  45\r\nHeight:  5\r\nCodePage:  0\r\n\r\n* Across words\r\n"
      "ABCDEFGHIJKLMNOPQRSTUVWXY:  1, 1:  The first row\r\n"
      "CDWFGHIJKLMNOPQRSTUVWXYZA:  20, 3:  The third row\r\n"
      "* Down words\r\n"
      "VXW:  22, 1:  The link\r\n");
  return path;
}

TEST(GenerationPage, AcrossLiteMayHaveThePuzzleMadeAgainAt39By39) {
  WizardHarness wizard;
  wizard.Start(WriteWidePuzzle(wizard.FilePath(QStringLiteral("wide.vcw"))));
  ASSERT_EQ(wizard.Step(), 8);
  // 44 is wider than the 39 that the AcrossLite save allows, which makes the save ask whether to
  // make the puzzle again.
  ASSERT_EQ(wizard.Session().Puzzle.TrimWidth, 44);
  wizard.Next();
  wizard.ChooseTab(4);
  // Yes makes the puzzle again, so the save dialog never opens.
  wizard.Prompter.Answers = {PromptAnswer::Yes};
  wizard.CancelGenerationAfter(1);
  wizard.ClickLink(wizard.Form().Pages().Final->SaveAcrossLiteTextButton);
  EXPECT_EQ(wizard.Step(), 8);
  // The new grid is 39 by 39.
  EXPECT_EQ(wizard.Session().Puzzle.GridWidth, 39);
  EXPECT_EQ(wizard.Session().Puzzle.GridHeight, 39);
  EXPECT_GT(wizard.Generation.Attempts, 0);
  EXPECT_TRUE(wizard.Dialogs.Calls.empty());  // nothing was saved
}

TEST(GenerationPage, ClosingTheWindowAbandonsTheRunWithoutAQuestion) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords(kNeverComplete);
  wizard.Generation.Seconds = 30;
  wizard.Generation.BeforeAttempt = [&wizard](int attempt) {
    // Queued through the event loop, so the close happens between attempts, after this hook
    // returns.
    if (attempt == 2) QTimer::singleShot(0, [&wizard] { wizard.Form().close(); });
  };
  // Earlier prompts are cleared so that only those raised during the run count.
  wizard.Prompter.Calls.clear();
  wizard.ChooseSize(QStringLiteral("9"), QStringLiteral("9"));
  EXPECT_FALSE(wizard.Form().isVisible());
  // Step 7 stays current, because the run ends without reaching the preview.
  EXPECT_EQ(wizard.Step(), 7);
  // At most 3: the close queued at attempt 2 may take effect before or after the third attempt.
  EXPECT_LE(wizard.Generation.Attempts, 3);
  EXPECT_TRUE(wizard.Session().Flags.ClosingDown);
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
  EXPECT_FALSE(wizard.Form().Pages().Preview->isVisible());
}

TEST(GenerationPage, APuzzleTooBigForItsGridUnderTheLettersInForceGoesBackToTheSizePage) {
  // Saved where IJ took one cell, IJSBERG filled the 6-cell row; here it needs 7.
  WizardHarness wizard;
  const QString path = wizard.FilePath(QStringLiteral("ice.vcw"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Combine: IJ declares the combined letters; the file's 6 x 6 grid is one short for the 7
  // letters needed now.
  file.write(
      "Title:  Ice\r\nWidth:  6\r\nHeight:  6\r\nCodePage:  0\r\nCombine:  IJ\r\n\r\n"
      "* Across words\r\nIJSBERG:  1, 1:  Floats\r\n* Down words\r\nSEE:  2, 1:  Look\r\n");
  file.close();
  wizard.Start(path);
  ASSERT_EQ(wizard.Step(), 8);
  // Retrying checks the size before it generates anything, so Attempts stays 0.
  wizard.ClickLink(wizard.Form().Pages().Preview->RetryButton2);
  // Step 5 is the size page, where the user is sent to enter a larger grid.
  EXPECT_EQ(wizard.Step(), 5);
  EXPECT_EQ(wizard.LastMessage(),
            QStringLiteral("The dimensions you have entered are too small.  This crossword "
                           "puzzle must be at least 7 letters square."));
  EXPECT_EQ(wizard.Generation.Attempts, 0);
  EXPECT_TRUE(wizard.Form().Nav->ShowAbout());
}

}  // namespace
}  // namespace vantrel::testing
