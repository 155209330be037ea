/*
 * Drives the wizard's print tab through WizardHarness in four situations: printing to a printer of
 * a PrivateScheduler, a printer that refuses jobs, no printer at all, and saving PDF files. The
 * output is then checked with the PdfReader helpers. Layout positions given in twips are converted
 * to points on paper with PaperX and PaperY, which add the test printer's printable-area offset.
 * Tests that need the scheduler skip when it cannot start. Each test gets its own fixture and
 * temporary folder, and OpenPrintTab must run before page_ is used.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "PdfReader.h"
#include "PrivateScheduler.h"
#include "WizardHarness.h"
#include "controls/VantrelSpin.h"
#include "shell/gui/pages/FinalPage.h"

namespace vantrel::testing {
namespace {

// The data folder comes from a compile-time macro joined to the literal.
const QString kPetsPuzzle = QStringLiteral(VANTREL_TEST_DATA_DIR "/files/pets.vcw");
const QString kNoPrinter = QStringLiteral(
    "VantrelCrossword could not find a printer to use.  To set up a printer, open the system's "
    "printer settings.  VantrelCrossword will print to the printer that you choose as the "
    "default printer.");
const QString kPdfFailed = QStringLiteral(
    "There was a problem saving the PDF file.  You may be out of disk space, or you may not be "
    "allowed to save things here.");

// Points on paper of twips from the printable area's corner, on the test printer whose printable
// area starts 18 points in and 36 points down.
double PaperX(double twips) { return twips / 20 + 18; }
// For example, 1080 twips becomes 54 + 18 = 72 points across and 54 + 36 = 90 points down.
double PaperY(double twips) { return twips / 20 + 36; }

// First word whose text matches exactly, or null when there is none.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
  for (const PdfWord& word : words) {
    if (word.Text == text) return &word;
  }
  return nullptr;
}

// The pets puzzle on the print tab. Its used area is three cells square with the middle one
// unused: CAT and RYE across, CAR and TOE down.
class PrintTab : public ::testing::Test {
 protected:
  // One Next from the opened file is expected to reach step 9. Tab 2 is the print tab, whose
  // FinalPage the tests use through page_.
  void OpenPrintTab() {
    wizard_ = std::make_unique<WizardHarness>();
    wizard_->Start(kPetsPuzzle);
    wizard_->Next();
    ASSERT_EQ(wizard_->Step(), 9);
    wizard_->ChooseTab(2);
    page_ = wizard_->Form().Pages().Final;
  }

  // No print system answers on this socket.
  void WithoutPrinter() {
    // Tests call this before OpenPrintTab, so the tab's printer lookup already sees the unused
    // socket.
    qputenv("CUPS_SERVER", folder_.filePath(QStringLiteral("no-scheduler.sock")).toLocal8Bit());
  }

  void SavePdfAs(const QString& path) {
    // The path is queued first, so the harness answers the save dialog that the click opens.
    wizard_->Dialogs.Answers.push_back(path);
    wizard_->ClickLink(page_->SavePdfButton);
  }

  QString FilePath(const QString& name) const { return folder_.filePath(name); }

  // QTemporaryDir removes the folder and its files when the fixture is destroyed.
  QTemporaryDir folder_;
  std::unique_ptr<WizardHarness> wizard_;
  FinalPage* page_ = nullptr;
};

TEST_F(PrintTab, PrintsTheAnswerKeyAndThePuzzleOnTheDefaultPrinter) {
  PrivateScheduler scheduler;
  // Start returns an empty string once the scheduler is running, and otherwise the reason it is
  // not.
  const QString problem = scheduler.Start();
  if (!problem.isEmpty()) {
    GTEST_SKIP() << "The private print scheduler cannot run: " << problem.toStdString();
  }
  OpenPrintTab();
  // "keeper" is PrivateScheduler::PrinterName, which the scheduler made the default printer.
  EXPECT_EQ(page_->PrintingInfoLabel->text(),
            QStringLiteral("Documents will be printed to the system default printer, \"keeper.\""));
  page_->PrintCopiesBox->SetValue(2);

  wizard_->ClickLink(page_->PrintSelectedButton);

  // No prompt means no error was shown. LastMessage is printed only if a prompt appears.
  EXPECT_TRUE(wizard_->Prompter.Calls.empty()) << wizard_->LastMessage().toStdString();
  // WaitForJobs orders the jobs by id, so the answer key, sent first, is jobs[0].
  const std::vector<PrivateScheduler::CaughtJob> jobs = scheduler.WaitForJobs(2);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].Title, QStringLiteral("Pets (answer key)"));
  EXPECT_EQ(jobs[1].Title, QStringLiteral("Pets"));
  for (const PrivateScheduler::CaughtJob& job : jobs) {
    EXPECT_EQ(job.Copies, QStringLiteral("2"));
    // 612 x 792 points is US Letter.
    EXPECT_EQ(PdfInfo(job.Pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(
        PdfInfo(job.Pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792")));
  }

  // The key: the header at 0.75 in, the letters centred in their quarter-inch cells from 1.25 in.
  const std::vector<PdfWord> key = ReadPdfWords(jobs[0].Pdf);
  const PdfWord* title = FindWord(key, QStringLiteral("Pets"));
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->Left, PaperX(1080), 1.5);
  EXPECT_NEAR(title->Top, PaperY(1080), 3);
  const PdfWord* letter = FindWord(key, QStringLiteral("C"));
  ASSERT_NE(letter, nullptr);
  // The first cell spans 1080 to 1440 twips, so its letter is centred at 1080 + 180.
  EXPECT_NEAR((letter->Left + letter->Right) / 2, PaperX(1080 + 180), 1.5);
  EXPECT_EQ(FindWord(key, QStringLiteral("Across")), nullptr);

  // The puzzle: the clues under the grid, numbers at the margin and texts half a margin in.
  const std::vector<PdfWord> puzzle = ReadPdfWords(jobs[1].Pdf);
  EXPECT_EQ(FindWord(puzzle, QStringLiteral("C")), nullptr);
  const PdfWord* across = FindWord(puzzle, QStringLiteral("Across"));
  ASSERT_NE(across, nullptr);
  EXPECT_NEAR(across->Left, PaperX(1080), 1.5);
  // The Across title is below the three 360-twip rows, which start at 1800.
  EXPECT_GT(across->Top, PaperY(1800 + 3 * 360));
  const auto number = std::find_if(puzzle.begin(), puzzle.end(),
                                   [](const PdfWord& w) { return w.Text == QStringLiteral("1."); });
  ASSERT_NE(number, puzzle.end());
  ASSERT_NE(number + 1, puzzle.end());
  EXPECT_NEAR(number->Left, PaperX(1080), 1.5);
  EXPECT_GT(number->Top, across->Top);
  EXPECT_EQ((number + 1)->Text, QStringLiteral("A"));
  // The clue text starts half a margin past the number: 1080 + 540 = 1620 twips.
  EXPECT_NEAR((number + 1)->Left, PaperX(1080 + 540), 1.5);
  // The unused middle square, filled with the default 25 % grey.
  EXPECT_NEAR(PdfGreyAt(jobs[1].Pdf, PaperX(1080 + 360 + 180), PaperY(1800 + 360 + 180)), 191, 3);
}

TEST_F(PrintTab, AJobThePrinterRefusesWarnsAndStopsThePuzzleJob) {
  PrivateScheduler scheduler;
  const QString problem = scheduler.Start();
  if (!problem.isEmpty()) {
    GTEST_SKIP() << "The private print scheduler cannot run: " << problem.toStdString();
  }
  // Rejection is set before the tab opens, so every job sent is refused.
  ASSERT_TRUE(scheduler.RejectJobs());
  OpenPrintTab();

  wizard_->ClickLink(page_->PrintSelectedButton);

  ASSERT_EQ(wizard_->Prompter.Calls.size(), 1u);
  EXPECT_EQ(wizard_->Prompter.Calls[0].Text,
            QStringLiteral("There was a problem printing the crossword."));
  EXPECT_EQ(wizard_->Prompter.Calls[0].Icon, PromptIcon::Warning);
  // RefusedJobs waits for at least one logged refusal. A count of exactly 1 shows the puzzle job
  // was never sent.
  EXPECT_EQ(scheduler.RefusedJobs(1), 1) << "the answer key's job, and no puzzle job after it";
}

TEST_F(PrintTab, WithoutAPrinterTheTabSaysSoAndPrintingWarns) {
  WithoutPrinter();
  OpenPrintTab();
  EXPECT_EQ(page_->PrintingInfoLabel->text(),
            QStringLiteral("No default printer is currently set up on your computer.  Open the "
                           "system's printer settings to install one."));

  wizard_->ClickLink(page_->PrintSelectedButton);

  ASSERT_EQ(wizard_->Prompter.Calls.size(), 1u);
  EXPECT_EQ(wizard_->Prompter.Calls[0].Text, kNoPrinter);
  EXPECT_EQ(wizard_->Prompter.Calls[0].Icon, PromptIcon::Warning);
  // Only an OK button is offered.
  EXPECT_EQ(wizard_->Prompter.Calls[0].Buttons, PromptButtons::Ok);
}

TEST_F(PrintTab, SavesThePuzzleAndItsAnswerKeyAsPdfFiles) {
  WithoutPrinter();
  OpenPrintTab();
  SavePdfAs(FilePath(QStringLiteral("class.pdf")));

  EXPECT_TRUE(wizard_->Prompter.Calls.empty()) << wizard_->LastMessage().toStdString();
  const QString puzzle = FilePath(QStringLiteral("class.pdf"));
  // The key's file name is derived from the chosen one, so "class.pdf" gives "class (key).pdf".
  const QString key = FilePath(QStringLiteral("class (key).pdf"));
  EXPECT_EQ(PdfInfo(puzzle, QStringLiteral("Title")), QStringLiteral("Pets"));
  EXPECT_EQ(PdfInfo(key, QStringLiteral("Title")), QStringLiteral("Pets (answer key)"));
  EXPECT_EQ(PdfInfo(puzzle, QStringLiteral("Pages")), QStringLiteral("1"));
  const std::vector<PdfWord> clues = ReadPdfWords(puzzle);
  EXPECT_NE(FindWord(clues, QStringLiteral("Across")), nullptr);
  EXPECT_NE(FindWord(clues, QStringLiteral("grain")), nullptr);
  EXPECT_NE(FindWord(ReadPdfWords(key), QStringLiteral("C")), nullptr);
  // The whole sheet is printable in a file: the header starts 0.75 in from the paper's corner.
  const PdfWord* title = FindWord(clues, QStringLiteral("Pets"));
  ASSERT_NE(title, nullptr);
  // In a file the layout starts at the paper's corner: 1080 twips / 20 = 54 points, with no
  // offset.
  EXPECT_NEAR(title->Left, 54, 1.5);
}

TEST_F(PrintTab, AFailedPdfSaveWarnsAndLeavesTheEarlierFiles) {
  struct Case {
    const char* Name;
    QString Chosen;
    QString Blocker;  // a folder where the key file would go
    bool KeyChecked;
  };
  // A name at the file system's length limit leaves no room for the temporary file beside it.
  const QString longName = FilePath(QString(246, u'p') + QStringLiteral(".pdf"));
  const Case cases[] = {
      {"no room for the temporary file", longName, QString(), false},
      {"the key's name taken by a folder", FilePath(QStringLiteral("p.pdf")),
       FilePath(QStringLiteral("p (key).pdf")), true},
  };
  WithoutPrinter();
  OpenPrintTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Prompts are cleared so each case counts only its own warning.
    wizard_->Prompter.Calls.clear();
    // A file with known contents, used to prove that the failed save leaves it intact.
    QFile earlier(c.Chosen);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    if (!c.Blocker.isEmpty()) {
      ASSERT_TRUE(QDir().mkdir(c.Blocker));
    }
    // The key is unchecked in the first case, so the failure comes from the puzzle file. It is
    // checked in the second, so the key file is attempted and runs into the folder.
    page_->PrintKeyGridCheck->setChecked(c.KeyChecked);

    SavePdfAs(c.Chosen);

    ASSERT_EQ(wizard_->Prompter.Calls.size(), 1u);
    EXPECT_EQ(wizard_->Prompter.Calls[0].Text, kPdfFailed);
    EXPECT_EQ(wizard_->Prompter.Calls[0].Icon, PromptIcon::Warning);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    earlier.close();
  }
  // Only the two "earlier" files remain. The blocker folder is not counted, and no temporary or
  // key file was left behind.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
}  // namespace vantrel::testing
