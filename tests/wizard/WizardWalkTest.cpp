/*
 * Walks the wizard end to end as one user would: the welcome page, a typed three-word list, a
 * declined save, a name, a 10 by 10 size and the generated preview. It ends on the final page,
 * where the puzzle and a web page are saved into the harness folder. A second harness then starts
 * with the saved puzzle as its argument and must show the same answers. The helpers at the top
 * turn list rows, a grabbed image and a file into values that the checks can compare.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "WizardHarness.h"
#include "controls/VantrelLink.h"
#include "publish/preview/PreviewView.h"
#include "shell/LayoutReport.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/SizePage.h"
#include "shell/gui/pages/WordListPage.h"

namespace vantrel::testing {
namespace {

// Rows come back in display order, and the page sorts them, so cat, car and arc read back as ARC,
// CAR, CAT.
QStringList ListedWords(const QListWidget* list) {
  QStringList words;
  for (int row = 0; row < list->count(); ++row) words.append(list->item(row)->text());
  return words;
}

// Returns true at the first pixel whose gray is below 64, which shows the preview grid was painted
// and not only laid out.
bool HasDarkPixels(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 64) return true;
    }
  }
  return false;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty array, so the contains checks fail instead of the test
  // stopping.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A user makes a puzzle from typed words, looks at it, saves it and a web page, and opens the
// saved puzzle again by starting the program with it.
TEST(WizardWalk, FromTheWelcomePageToASavedPuzzleThatOpensAgain) {
  WizardHarness wizard;
  wizard.Start();
  MainForm& form = wizard.Form();
  ASSERT_EQ(wizard.Step(), 0);
  EXPECT_EQ(form.Caption(),
            QStringLiteral("Welcome to the VantrelCrossword puzzle creation wizard!"));

  wizard.GoToNewWordList();
  ASSERT_EQ(wizard.Step(), 2);
  EXPECT_EQ(form.Caption(), QStringLiteral("Step 2 \u2014 Create or modify a word list"));
  wizard.AddWord(QStringLiteral("cat"), QStringLiteral("A small pet"));
  wizard.AddWord(QStringLiteral("car"), QStringLiteral("It has four wheels"));
  wizard.AddWord(QStringLiteral("arc"), QStringLiteral("Part of a circle"));
  EXPECT_EQ(ListedWords(form.Pages().ListEditing->WordListBox), (QStringList{"ARC", "CAR", "CAT"}));
  EXPECT_EQ(form.Pages().ListEditing->WordCountLabel->text(), QStringLiteral("3 words"));

  // The queued No answers the save-list question that Next raises, and Next from step 2 lands on
  // step 4.
  wizard.Prompter.Answers.push_back(PromptAnswer::No);
  wizard.Next();
  EXPECT_EQ(wizard.LastMessage(), QStringLiteral("Do you want to save this word list for future "
                                                 "use before continuing?"));
  ASSERT_EQ(wizard.Step(), 4);

  form.Pages().Naming->CrosswordNameBox->setText(QStringLiteral("Pets"));
  // Return in the name box moves on the same way Next does.
  QTest::keyClick(form.Pages().Naming->CrosswordNameBox, Qt::Key_Return);
  ASSERT_EQ(wizard.Step(), 5);
  EXPECT_EQ(form.Pages().Sizing->WidthBox->text(), QStringLiteral("10"));
  EXPECT_EQ(form.Pages().Sizing->HeightBox->text(), QStringLiteral("10"));

  // Generation runs with the harness's fixed seed, so the same layout comes out on every run.
  wizard.ChooseSize(QStringLiteral("10"), QStringLiteral("10"));
  ASSERT_EQ(wizard.Step(), 8);
  const Crossword& puzzle = wizard.Session().Puzzle;
  EXPECT_EQ(form.Caption(), QStringLiteral("Pets"));
  EXPECT_EQ(puzzle.GridWidth, 10);
  EXPECT_GT(puzzle.NumberCount(), 0);
  EXPECT_EQ(form.Pages().Preview->WordsUsedLabel->text(), PuzzleSizeText(puzzle));
  EXPECT_TRUE(HasDarkPixels(form.Pages().Preview->CrosswordContainer->grab().toImage()));

  wizard.Next();
  ASSERT_EQ(wizard.Step(), 9);
  EXPECT_FALSE(form.Nav->ShowNext());
  EXPECT_TRUE(form.Nav->ShowStartOver());

  const QString crosswordPath = wizard.FilePath(QStringLiteral("pets.vcw"));
  // The dialog answer is queued before the click, so the save dialog returns this path.
  wizard.Dialogs.Answers.push_back(crosswordPath);
  wizard.ClickLink(form.Pages().Final->SaveCrosswordButton);
  EXPECT_EQ(wizard.LastMessage(), QStringLiteral("The crossword was saved."));
  EXPECT_TRUE(FileBytes(crosswordPath).contains("CAT:  "));

  wizard.ChooseTab(3);
  // Tab 3 shows panel 2 and hides panel 0.
  EXPECT_TRUE(form.Pages().Final->FinalPanel[2]->isVisible());
  EXPECT_FALSE(form.Pages().Final->FinalPanel[0]->isVisible());
  const QString pagePath = wizard.FilePath(QStringLiteral("pets.html"));
  wizard.Dialogs.Answers.push_back(pagePath);
  wizard.ClickLink(form.Pages().Final->SaveHTMLButton);
  EXPECT_TRUE(FileBytes(pagePath).contains("A small pet"));
  // Saving the page also opens it once through the recording shell.
  EXPECT_EQ(wizard.Shell.Opened, std::vector<QString>{pagePath});

  WizardHarness reopened;
  // The quoted path points into the first harness's folder, which stays alive while wizard is in
  // scope. A puzzle given as the argument opens straight on step 8.
  reopened.Start(u'"' + crosswordPath + u'"');
  ASSERT_EQ(reopened.Step(), 8);
  const Crossword& loaded = reopened.Session().Puzzle;
  EXPECT_EQ(reopened.Form().Caption(), QStringLiteral("Pets"));
  EXPECT_TRUE(reopened.Form().Pages().Preview->LoadedPuzzleFrame->isVisible());
  EXPECT_EQ(loaded.AnswerText, puzzle.AnswerText);
  // The reopened word count is compared with the original grid's placed count, not with the three
  // typed words.
  EXPECT_EQ(loaded.Words.WordCount(), puzzle.Grid.PlacedCount());
}

}  // namespace
}  // namespace vantrel::testing
