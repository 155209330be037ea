/*
 * Tests the last wizard page, step 9, for a saved four-word puzzle. Open builds a new
 * WizardHarness, starts it on pets.vcw, moves one page on and keeps a pointer to the FinalPage.
 * SetUp opens with default settings, and a test that needs optional steps calls Open again, which
 * replaces the harness. SaveWith queues an answer for the file dialog before it clicks a link and
 * returns the dialog call that was recorded. Tests cover the tabs and panels, the names that
 * saving picks, each export and the answers on the clipboard.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "WizardHarness.h"
#include "controls/VantrelLink.h"
#include "controls/VantrelTab.h"
#include "shell/gui/pages/FinalPage.h"

namespace vantrel::testing {
namespace {

// VANTREL_TEST_DATA_DIR is a compile-time string macro joined to the rest of the path.
const QString kPetsPuzzle = QStringLiteral(VANTREL_TEST_DATA_DIR "/files/pets.vcw");

// Starts on the final page with a saved puzzle of four words.
class FinalPageTest : public ::testing::Test {
 protected:
  void Open(const Settings& settings) {
    // Replacing the pointer destroys any earlier harness, so page_ is reset below to the new
    // form's page.
    wizard_ = std::make_unique<WizardHarness>(settings);
    wizard_->Start(kPetsPuzzle);
    // A puzzle file opens on the preview at step 8; one Next reaches the last page.
    wizard_->Next();
    ASSERT_EQ(wizard_->Step(), 9);
    page_ = wizard_->Form().Pages().Final;
  }
  void SetUp() override { Open(Settings{}); }

  // Clicks the link with the dialog answering path; returns the dialog's call.
  ScriptedFileDialogs::Call SaveWith(VantrelLink* link, const QString& path) {
    // The dialog takes queued answers, so the answer must be in place before the click.
    wizard_->Dialogs.Answers.push_back(path);
    wizard_->ClickLink(link);
    EXPECT_FALSE(wizard_->Dialogs.Calls.empty());
    // When no dialog was recorded this returns an empty Call, so the test goes on with the failure
    // noted instead of reading an empty list.
    return wizard_->Dialogs.Calls.empty() ? ScriptedFileDialogs::Call{}
                                          : wizard_->Dialogs.Calls.back();
  }

  std::unique_ptr<WizardHarness> wizard_;
  FinalPage* page_ = nullptr;
};

TEST_F(FinalPageTest, TheCaptionAndThePrinterNoteAreShown) {
  EXPECT_EQ(wizard_->Form().Caption(), QStringLiteral("Save or print this crossword"));
  EXPECT_FALSE(page_->PrintingInfoLabel->text().isEmpty());
}

// Four tabs but five panels: tab t shows panel t - 1 alone, and panel 4 stays hidden here.
TEST_F(FinalPageTest, EachTabShowsItsOwnPanelAndTheLastOneChosenStays) {
  EXPECT_EQ(page_->FinalTabs->Tabs(),
            QStringLiteral("Save crossword|Print crossword|Save as a web page|Publish crossword"));
  for (int tab = 1; tab <= 4; ++tab) {
    wizard_->ChooseTab(tab);
    for (int panel = 0; panel < 5; ++panel) {
      EXPECT_EQ(page_->FinalPanel[panel]->isVisible(), panel == tab - 1) << tab << panel;
    }
  }
  // Leaving the page and coming back must keep tab 4 and its panel chosen.
  wizard_->Back();
  wizard_->Next();
  EXPECT_TRUE(page_->FinalPanel[3]->isVisible());
  EXPECT_EQ(page_->FinalTabs->CurrentTab(), 4);
}

TEST_F(FinalPageTest, OptionalStepsAddTheAdvancedTab) {
  Settings settings;
  settings.ShowOptionalSteps = true;
  Open(settings);
  // With optional steps a fifth tab, Advanced, appears; it shows panel 4.
  EXPECT_EQ(page_->FinalTabs->Tabs(), QStringLiteral("Save crossword|Print crossword|Save as a "
                                                     "web page|Publish crossword|Advanced"));
  wizard_->ChooseTab(5);
  EXPECT_TRUE(page_->FinalPanel[4]->isVisible());
}

TEST_F(FinalPageTest, SavingTheWordListNeverTakesTheCrosswordsName) {
  // The dialog is answered with a crossword name, but the file is written with the word-list
  // extension instead.
  const ScriptedFileDialogs::Call dialog =
      SaveWith(page_->SaveWordListButton, wizard_->FilePath(QStringLiteral("pets.vcw")));
  EXPECT_EQ(dialog.Title, QStringLiteral("Save word list..."));
  EXPECT_TRUE(QFile::exists(wizard_->FilePath(QStringLiteral("pets.vwl"))));
  EXPECT_FALSE(QFile::exists(wizard_->FilePath(QStringLiteral("pets.vcw"))));
  // The session keeps the corrected name, not the one the dialog returned.
  EXPECT_EQ(wizard_->Session().WordListFileName, wizard_->FilePath(QStringLiteral("pets.vwl")));
}

TEST_F(FinalPageTest, SavingTheCrosswordNeverTakesAWordListsName) {
  const ScriptedFileDialogs::Call dialog =
      SaveWith(page_->SaveCrosswordButton, wizard_->FilePath(QStringLiteral("copy.vwl")));
  // The filter is written as description and pattern pairs separated by |.
  EXPECT_EQ(dialog.Filter, QStringLiteral("Crossword files (*.vcw)|*.vcw|All files (*.*)|*.*"));
  EXPECT_EQ(dialog.Title, QStringLiteral("Save crossword..."));
  EXPECT_EQ(dialog.DefaultExtension, QStringLiteral("vcw"));
  EXPECT_TRUE(QFile::exists(wizard_->FilePath(QStringLiteral("copy.vcw"))));
  EXPECT_EQ(wizard_->Session().CrosswordFileName, wizard_->FilePath(QStringLiteral("copy.vcw")));
}

// Link points to a member of FinalPage and is read through page_->* in each test. Every name in
// Written must end up as a non-empty file. OpensInBrowser says whether the shell should be asked
// to open exactly one page.
struct Export {
  const char* Name;
  int Tab;
  VantrelLink* FinalPage::*Link;
  const char* ChosenName;
  std::vector<const char*> Written;
  bool OpensInBrowser;
};

void PrintTo(const Export& e, std::ostream* out) { *out << e.Name; }

// Runs the FinalPageTest fixture's SetUp for every parameter row.
class ExportTest : public FinalPageTest, public ::testing::WithParamInterface<Export> {};

TEST_P(ExportTest, WritesItsFiles) {
  const Export& e = GetParam();
  wizard_->ChooseTab(e.Tab);
  SaveWith(page_->*e.Link, wizard_->FilePath(QString::fromUtf8(e.ChosenName)));
  for (const char* name : e.Written) {
    // QFileInfo reports size 0 for a missing file, so this checks both that the file exists and
    // that it has content.
    EXPECT_GT(QFileInfo(wizard_->FilePath(QString::fromUtf8(name))).size(), 0) << name;
  }
  EXPECT_EQ(wizard_->Shell.Opened.size(), e.OpensInBrowser ? 1u : 0u);
  // No export may raise a warning, even when it raises other messages.
  for (const ScriptedPrompter::Call& call : wizard_->Prompter.Calls) {
    EXPECT_NE(call.Icon, PromptIcon::Warning) << call.Text.toStdString();
  }
}

// The four web-page links sit on tab 3 and open in the browser. The links on tab 4 write files
// only, and several of them also write a second file with " (key)" added to the chosen name.
INSTANTIATE_TEST_SUITE_P(
    Links, ExportTest,
    ::testing::Values(
        Export{"InteractivePage", 3, &FinalPage::SaveDHTMLButton, "play.html", {"play.html"}, true},
        Export{"AppletPage",
               3,
               &FinalPage::SaveAppletHTMLButton,
               "applet.html",
               {"applet.html", "VantrelCrossword.class"},
               true},
        Export{"PrintablePage", 3, &FinalPage::SaveHTMLButton, "print.html", {"print.html"}, true},
        Export{"AnswerKeyPage", 3, &FinalPage::SaveHTMLKeyButton, "key.html", {"key.html"}, true},
        Export{"Rtf",
               4,
               &FinalPage::ExportRTFButton,
               "clues.rtf",
               {"clues.rtf", "clues (key).rtf"},
               false},
        Export{"Eps",
               4,
               &FinalPage::ExportEPSButton,
               "grid.eps",
               {"grid.eps", "grid (key).eps"},
               false},
        Export{"Wmf",
               4,
               &FinalPage::ExportWMFButton,
               "grid.wmf",
               {"grid.wmf", "grid (key).wmf"},
               false},
        Export{"AcrossLite",
               4,
               &FinalPage::SaveAcrossLiteTextButton,
               "puzzle.txt",
               {"puzzle.txt"},
               false},
        Export{"Svg",
               4,
               &FinalPage::ExportSVGButton,
               "grid.svg",
               {"grid.svg", "grid (key).svg"},
               false},
        Export{"Png",
               4,
               &FinalPage::ExportPNGButton,
               "grid.png",
               {"grid.png", "grid (key).png"},
               false},
        Export{"Puz", 4, &FinalPage::SaveAcrossLitePuzButton, "puzzle.puz", {"puzzle.puz"}, false},
        Export{"Ipuz", 4, &FinalPage::SaveIpuzButton, "puzzle.ipuz", {"puzzle.ipuz"}, false}),
    [](const ::testing::TestParamInfo<Export>& info) { return info.param.Name; });

TEST_F(FinalPageTest, AnswersGoToTheClipboardAndComeBackChecked) {
  // Copying and checking the answers sits on the Advanced tab, which needs optional steps.
  Settings settings;
  settings.ShowOptionalSteps = true;
  Open(settings);
  wizard_->ChooseTab(5);
  // Taken before the click, to compare with what ends up on the clipboard.
  const QString answers = wizard_->Session().Puzzle.AnswerText;
  wizard_->ClickLink(page_->CopyAnswersLink);
  EXPECT_EQ(wizard_->ClipboardText.Contents, answers);
  EXPECT_EQ(wizard_->LastMessage(),
            QStringLiteral("The answers to the puzzle have been placed on the clipboard:\r\n\r\n") +
                answers);
  // Checking reads the clipboard back, so it depends on the copy above.
  wizard_->ClickLink(page_->VerifyAnswersLink);
  EXPECT_EQ(wizard_->LastMessage(), QStringLiteral("The answers on the clipboard are correct."));
}

}  // namespace
}  // namespace vantrel::testing
