/*
 * Tests the commands on the main window's navigation bar (About, Options and Help) and the help
 * link on the preview page. Modal dialogs are run by the harness's scripted dialog runner. Each
 * test queues an action, built with In for the kind of dialog it expects, then clicks the bar and
 * checks what the runner recorded, along with the session and the main window. Help is checked
 * through the harness's two help windows, the main one and the mini one, by the page each shows. A
 * small UpdateControl class imitates an update that has been handed on, to drive the program to
 * close.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "WizardHarness.h"
#include "controls/VantrelLink.h"
#include "controls/VantrelTab.h"
#include "shell/about/AboutForm.h"
#include "shell/gui/WindowCommands.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/WordListPage.h"
#include "shell/language/CodePageControls.h"
#include "shell/options/OptionsForm.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {
namespace {

// Joined with "|" in the same form that the tab strip's Tabs() returns, so the two can be compared
// directly.
const QString kFourTabs =
    QStringLiteral("Save crossword|Print crossword|Save as a web page|Publish crossword");
// A charset value the word box does not start with; the test checks this before using it.
constexpr int kGreek = 161;

// The user's part in the next dialog, which must be of the kind named.
template <typename Dialog>
std::function<void(QDialog&)> In(std::function<void(Dialog&)> act) {
  // An ASSERT inside the lambda only returns from the lambda. A dialog of the wrong kind therefore
  // fails the test without running act, and the runner then closes it as it would any other
  // dialog.
  return [act = std::move(act)](QDialog& dialog) {
    auto* shown = qobject_cast<Dialog*>(&dialog);
    ASSERT_NE(shown, nullptr) << dialog.metaObject()->className();
    ASSERT_TRUE(shown->isVisible());
    act(*shown);
  };
}

// On the caption: a check box may be wider than its caption, and only the caption answers.
void Tick(QCheckBox* box) {
  // For example, a box 300 wide whose hint is 120 is clicked at x 60, on the caption rather than
  // in the empty space to its right.
  const QPoint caption(std::min(box->sizeHint().width(), box->width()) / 2, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, caption);
}

void ChooseItem(QMenu* menu, QAction* item) {
  // The pointer is moved onto the item before the click, so the item is the active one when the
  // button is released.
  const QPoint centre = menu->actionGeometry(item).center();
  QTest::mouseMove(menu, centre);
  QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
}

// The page the help window of that kind shows, empty when it is not open.
QString HelpPage(WizardHarness& wizard, HelpWindowKind kind) {
  const HelpWindow* window = wizard.Help.Window(kind);
  // Also empty when a window of that kind has never been made.
  return window != nullptr && window->isVisible() ? window->CurrentPage() : QString();
}

TEST(AboutCommand, ShowsTheAboutWindowOverTheMainWindowUntilItsCloseLink) {
  WizardHarness wizard;
  wizard.Start();
  bool shown = false;
  // The shown flag proves the action ran; otherwise the checks inside it could be skipped without
  // any failure.
  wizard.ModalDialogs.Actions.push_back(In<AboutForm>([&](AboutForm& about) {
    shown = true;
    // Without the update component installed, the window offers no update check.
    EXPECT_TRUE(about.UpdateLink->isHidden());
    EXPECT_TRUE(about.UpdateIcon->isHidden());
    // Equal cache keys show that the dialog uses the same icon as the main window.
    EXPECT_EQ(about.windowIcon().cacheKey(), wizard.Form().windowIcon().cacheKey());
    // The close link hides the dialog itself, so the runner's own close is not needed.
    wizard.ClickLink(about.CloseButton);
    EXPECT_FALSE(about.isVisible());
  }));
  wizard.ClickNav(NavBar::About);
  EXPECT_TRUE(shown);
  ASSERT_EQ(wizard.ModalDialogs.Calls.size(), 1u);
  EXPECT_EQ(wizard.ModalDialogs.Calls[0].Title, QStringLiteral("About VantrelCrossword"));
  // The main form owns the dialog, and the command neither changes the step nor shows a message.
  EXPECT_EQ(wizard.ModalDialogs.Calls[0].Owner, &wizard.Form());
  EXPECT_EQ(wizard.Step(), 0);
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
}

// An update control that has handed an update to the installer helper, as far as its host can
// tell: it asks the host to save its work and then to exit.
class HandedOffUpdateControl : public UpdateControl {
 public:
  void SetAppName(const QString&) override {}
  void SetURL(const QString&) override {}
  void SetAppEXE(const QString&) override {}
  void SetAppPath(const QString&) override {}
  void SetVersionMajor(const QString&) override {}
  void SetVersionMinor(const QString&) override {}
  void SetVersionRevision(const QString&) override {}
  // Calls the save action and then the exit action, in that order. SetHostActions must have been
  // called first, because calling an empty std::function throws.
  std::optional<AutomationError> ShowDialog() override {
    beforeClose_();
    closeProgram_();
    return std::nullopt;
  }
  void SetHostActions(std::function<void()> beforeClose,
                      std::function<void()> closeProgram) override {
    beforeClose_ = std::move(beforeClose);
    closeProgram_ = std::move(closeProgram);
  }

 private:
  std::function<void()> beforeClose_;
  std::function<void()> closeProgram_;
};

TEST(AboutCommand, AnUpdateOffersToSaveAChangedWordListAndThenEndsTheProgram) {
  for (const PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
    WizardHarness wizard;
    // The harness makes this control whenever the program asks for one, so the About window offers
    // the update link.
    wizard.UpdateControls = []() -> std::variant<std::unique_ptr<UpdateControl>, AutomationError> {
      return std::make_unique<HandedOffUpdateControl>();
    };
    wizard.Start();
    wizard.GoToNewWordList();
    wizard.AddWord(QStringLiteral("apple"), QStringLiteral("A fruit"));
    wizard.AddWord(QStringLiteral("pear"), QStringLiteral("Another fruit"));
    const QString saved = wizard.FilePath(QStringLiteral("fruit.vwl"));
    // The file name answered in the save dialog; it is used only when the user says Yes.
    wizard.Dialogs.Answers.push_back(saved);
    wizard.Prompter.Answers.push_back(answer);
    bool unloaded = false;
    // Unloaded tells the test that the main window went through its normal unload.
    QObject::connect(&wizard.Form(), &MainForm::Unloaded, [&] { unloaded = true; });
    wizard.ModalDialogs.Actions.push_back(In<AboutForm>([&](AboutForm& about) {
      ASSERT_FALSE(about.UpdateLink->isHidden());
      wizard.ClickLink(about.UpdateLink);
      EXPECT_FALSE(about.isVisible()) << "the About window closes first";
    }));
    wizard.ClickNav(NavBar::About);

    // Only the update's own question is asked; the close that follows does not ask about saving a
    // second time.
    ASSERT_EQ(wizard.Prompter.Calls.size(), 1u) << "no second question on closing";
    EXPECT_EQ(wizard.Prompter.Calls[0].Text,
              QStringLiteral("VantrelCrossword will now close so that the update can be "
                             "installed.  You have not saved your word list.  Do you want to "
                             "save it first?"));
    EXPECT_EQ(wizard.Prompter.Calls[0].Buttons, PromptButtons::YesNo);
    // With No, the list is not saved, yet the program still ends.
    EXPECT_EQ(QFile::exists(saved), answer == PromptAnswer::Yes);
    EXPECT_TRUE(wizard.Form().UpdateExit);
    EXPECT_TRUE(unloaded);
  }
}

TEST(AboutCommand, AboutAndOptionsAreOutOfReachWhileAPuzzleIsMade) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  wizard.EnterWords({{"cat", "A small pet"}, {"car", "It has four wheels"}});
  // On the first attempt, both commands are clicked. Neither opens a dialog while a puzzle is
  // being made, and setting StopGenerating ends the making.
  wizard.Generation.BeforeAttempt = [&wizard](int attempt) {
    if (attempt != 1) return;
    wizard.ClickNav(NavBar::About);
    wizard.ClickNav(NavBar::Options);
    wizard.Session().Flags.StopGenerating = true;
  };
  wizard.ChooseSize(QStringLiteral("8"), QStringLiteral("8"));
  ASSERT_EQ(wizard.Step(), 8);
  EXPECT_TRUE(wizard.ModalDialogs.Calls.empty());

  // Once the puzzle is made, both commands open their dialogs, in the order clicked.
  wizard.ClickNav(NavBar::Options);
  wizard.ClickNav(NavBar::About);
  ASSERT_EQ(wizard.ModalDialogs.Calls.size(), 2u);
  EXPECT_EQ(wizard.ModalDialogs.Calls[0].Title, QStringLiteral("Options"));
  EXPECT_EQ(wizard.ModalDialogs.Calls[1].Title, QStringLiteral("About VantrelCrossword"));
}

struct OptionsCase {
  const char* What;
  bool TickOptionalSteps;
  bool Confirm;

  // Gives each case its name in gtest's output.
  friend void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.What; }
};

class OptionsCommandTest : public ::testing::TestWithParam<OptionsCase> {
 protected:
  // A temporary registry lives for the length of each test and holds the options the dialog
  // stores.
  TemporaryRegistry store_;
};

// The region and the face chosen in the dialog come into force in the main window only when the
// dialog is confirmed; the Advanced tab comes with the optional steps.
TEST_P(OptionsCommandTest, TheMainWindowFollowsWhatTheDialogStored) {
  const OptionsCase& c = GetParam();
  WizardHarness wizard;
  wizard.Start();
  QWidget* wordBox = wizard.Form().Pages().ListEditing->NewWordBox;
  const int charsetBefore = CodePageCharsetOf(wordBox);
  const QString faceBefore = wordBox->font().family();
  const QString chosenFace = QStringLiteral("DejaVu Serif");
  ASSERT_NE(charsetBefore, kGreek);
  ASSERT_NE(faceBefore, chosenFace);

  wizard.ModalDialogs.Actions.push_back(In<OptionsForm>([&](OptionsForm& options) {
    EXPECT_EQ(options.windowIcon().cacheKey(), wizard.Form().windowIcon().cacheKey());
    // findData picks the list item whose data is kGreek.
    options.CodePageList->setCurrentIndex(options.CodePageList->findData(kGreek));
    options.FontSampleLabel->setFont(QFont(chosenFace, 10));
    // Tab 5 is shown first so that the check box is on screen for a mouse click.
    options.ShowPageOfTab(5);
    if (c.TickOptionalSteps) Tick(options.ShowOptionalStepsCheck);
    // The dialog's own buttons close it, so the runner finds it already hidden.
    QTest::mouseClick(c.Confirm ? options.OKButton : options.CancelButton, Qt::LeftButton);
  }));
  wizard.ClickNav(NavBar::Options);

  ASSERT_EQ(wizard.ModalDialogs.Calls.size(), 1u);
  EXPECT_EQ(wizard.ModalDialogs.Calls[0].Title, QStringLiteral("Options"));
  EXPECT_EQ(wizard.ModalDialogs.Calls[0].Owner, &wizard.Form());
  EXPECT_TRUE(wizard.Prompter.Calls.empty());
  // The optional steps come on only when the box is both ticked and confirmed; Cancel discards the
  // tick.
  const bool optionalSteps = c.TickOptionalSteps && c.Confirm;
  EXPECT_EQ(wizard.Options.ShowOptionalSteps, optionalSteps);
  EXPECT_EQ(wizard.Form().Pages().Final->FinalTabs->Tabs(),
            optionalSteps ? kFourTabs + QStringLiteral("|Advanced") : kFourTabs);
  EXPECT_EQ(CodePageCharsetOf(wordBox), c.Confirm ? kGreek : charsetBefore);
  EXPECT_EQ(wordBox->font().family(), c.Confirm ? chosenFace : faceBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OptionsCommandTest,
    ::testing::Values(OptionsCase{"OkWithTheOptionalSteps", true, true},
                      OptionsCase{"OkWithoutThem", false, true},
                      OptionsCase{"CancelWithTheOptionalStepsTicked", true, false}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return info.param.What; });

TEST(OptionsCommand, TheAdvancedTabStaysWhenTheOptionalStepsAreTurnedOffAgain) {
  TemporaryRegistry store;
  WizardHarness wizard;
  wizard.Start();
  // The first run turns the optional steps on and the second turns them off again. The Advanced
  // tab added by the first run stays.
  for (int run = 0; run < 2; ++run) {
    wizard.ModalDialogs.Actions.push_back(In<OptionsForm>([](OptionsForm& options) {
      options.ShowPageOfTab(5);
      Tick(options.ShowOptionalStepsCheck);
      QTest::mouseClick(options.OKButton, Qt::LeftButton);
    }));
    wizard.ClickNav(NavBar::Options);
    EXPECT_EQ(wizard.Options.ShowOptionalSteps, run == 0);
  }
  EXPECT_EQ(wizard.Form().Pages().Final->FinalTabs->Tabs(),
            kFourTabs + QStringLiteral("|Advanced"));
}

TEST(OptionsCommand, TheDialogsHelpOpensItsTopic) {
  TemporaryRegistry store;
  WizardHarness wizard;
  wizard.Start();
  wizard.ModalDialogs.Actions.push_back(In<OptionsForm>([&](OptionsForm& options) {
    // The dialog's help opens options.html in the main help window while the dialog stays open;
    // the mini window stays closed.
    QTest::mouseClick(options.HelpButton, Qt::LeftButton);
    EXPECT_EQ(HelpPage(wizard, HelpWindowKind::Main), QStringLiteral("options.html"));
    EXPECT_TRUE(options.isVisible());
  }));
  wizard.ClickNav(NavBar::Options);
  EXPECT_EQ(wizard.ModalDialogs.Calls.size(), 1u);
  EXPECT_EQ(HelpPage(wizard, HelpWindowKind::Mini), QString());
}

enum class HelpItem { Index, Tutorial, ThisStep, General };

struct HelpCase {
  const char* What;
  int Step;
  HelpItem Item;
  HelpWindowKind Window;
  const char* Page;

  friend void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.What; }
};

class HelpCommandTest : public ::testing::TestWithParam<HelpCase> {};

// Only steps 0, 1, 2 and 5 can be reached here: two Next clicks lead to step 2, and entering words
// then leads to step 5. Any other value fails the closing ASSERT.
void GoToStep(WizardHarness& wizard, int step) {
  if (step >= 1) wizard.Next();
  if (step >= 2) wizard.Next();
  if (step >= 5) wizard.EnterWords({{"cat", "A small pet"}, {"car", "It has four wheels"}});
  ASSERT_EQ(wizard.Step(), step);
}

TEST_P(HelpCommandTest, TheMenuOfThePageOpensItsTopic) {
  const HelpCase& c = GetParam();
  WizardHarness wizard;
  wizard.Start();
  GoToStep(wizard, c.Step);
  WindowCommands& commands = wizard.Form().Windows();
  const bool welcome = c.Step == 0;
  // The first page has its own help menu, with index and tutorial items; all later steps share the
  // other menu.
  QMenu* menu = welcome ? commands.WelcomeHelpMenu : commands.HelpMenu;

  const std::size_t messagesBefore = wizard.Prompter.Calls.size();
  wizard.ClickNav(NavBar::Help);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_FALSE((welcome ? commands.HelpMenu : commands.WelcomeHelpMenu)->isVisible());
  // The default item is the index on the first page and this step's help everywhere else.
  EXPECT_EQ(menu->defaultAction(), welcome ? commands.WelcomeHelpIndexItem : commands.HelpStepItem);
  // Opened above the bar, so the bar stays in view.
  EXPECT_LE(menu->geometry().bottom(), wizard.Form().Nav->mapToGlobal(QPoint(0, 0)).y());

  QAction* item = nullptr;
  switch (c.Item) {
    case HelpItem::Index:
      item = commands.WelcomeHelpIndexItem;
      break;
    case HelpItem::Tutorial:
      item = commands.WelcomeHelpTutorialItem;
      break;
    case HelpItem::ThisStep:
      item = commands.HelpStepItem;
      break;
    case HelpItem::General:
      item = commands.HelpProgramItem;
      break;
  }
  ChooseItem(menu, item);
  EXPECT_FALSE(menu->isVisible());
  // The help window not named by the case must stay closed.
  const HelpWindowKind other =
      c.Window == HelpWindowKind::Main ? HelpWindowKind::Mini : HelpWindowKind::Main;
  EXPECT_EQ(HelpPage(wizard, c.Window), QString::fromLatin1(c.Page));
  EXPECT_EQ(HelpPage(wizard, other), QString());
  EXPECT_EQ(wizard.Step(), c.Step);
  // Choosing a help item shows no message.
  EXPECT_EQ(wizard.Prompter.Calls.size(), messagesBefore);
}

// Help for this step opens in the mini window; index, tutorial and general help open in the main
// one.
INSTANTIATE_TEST_SUITE_P(
    Pages, HelpCommandTest,
    ::testing::Values(
        HelpCase{"WelcomeIndex", 0, HelpItem::Index, HelpWindowKind::Main, "index.html"},
        HelpCase{"WelcomeTutorial", 0, HelpItem::Tutorial, HelpWindowKind::Main, "tutorial.html"},
        HelpCase{"Step1ThisStep", 1, HelpItem::ThisStep, HelpWindowKind::Mini,
                 "step1-word-list-source.html"},
        HelpCase{"Step1General", 1, HelpItem::General, HelpWindowKind::Main, "index.html"},
        HelpCase{"Step2ThisStep", 2, HelpItem::ThisStep, HelpWindowKind::Mini,
                 "step2-word-list.html"},
        HelpCase{"Step5ThisStep", 5, HelpItem::ThisStep, HelpWindowKind::Mini, "step5-size.html"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return info.param.What; });

struct ReportCase {
  const char* What;
  PromptAnswer Answer;
  const char* MiniPage;

  friend void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.What; }
};

class UnusedWordsHelpTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(UnusedWordsHelpTest, YesToTheHintsOpensThemBesideThePuzzle) {
  WizardHarness wizard;
  wizard.Start();
  wizard.GoToNewWordList();
  // "qqq" shares no letter with the other two words.
  wizard.EnterWords({{"cat", "A small pet"}, {"car", "It has four wheels"}, {"qqq", "Nonsense"}});
  // Making the puzzle stops after one attempt, and the wizard then moves on to step 8.
  wizard.CancelGenerationAfter(1);
  wizard.ChooseSize(QStringLiteral("6"), QStringLiteral("6"));
  ASSERT_EQ(wizard.Step(), 8);
  const std::size_t shownBefore = wizard.Prompter.Calls.size();
  // The answer given to the question shown when the unused-words link is clicked.
  wizard.Prompter.Answers.push_back(GetParam().Answer);
  wizard.ClickLink(wizard.Form().Pages().Preview->UnusedWordsLabel);
  ASSERT_EQ(wizard.Prompter.Calls.size(), shownBefore + 1);
  EXPECT_EQ(HelpPage(wizard, HelpWindowKind::Mini), QString::fromLatin1(GetParam().MiniPage));
  EXPECT_EQ(HelpPage(wizard, HelpWindowKind::Main), QString());
  EXPECT_EQ(wizard.Step(), 8);
}

// With No, no page opens, so the mini window stays closed; the main help window is not used in
// either case.
INSTANTIATE_TEST_SUITE_P(Answers, UnusedWordsHelpTest,
                         ::testing::Values(ReportCase{"Yes", PromptAnswer::Yes, "more-words.html"},
                                           ReportCase{"No", PromptAnswer::No, ""}),
                         [](const ::testing::TestParamInfo<ReportCase>& info) {
                           return info.param.What;
                         });

}  // namespace
}  // namespace vantrel::testing
