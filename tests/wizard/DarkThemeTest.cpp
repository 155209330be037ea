/*
 * Opens each kind of window under a dark palette and fails wherever FaintTexts reports text with
 * too little contrast against its background. The fixture installs the dark palette in its
 * constructor and restores the saved light one in its destructor. Every test therefore runs dark,
 * and later tests get the light palette back. One test walks every wizard page, each tab of the
 * last page and the generation notice; the others open the About window, both help windows and the
 * Options dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <sstream>

#include "ScriptedDesktop.h"
#include "ScriptedPrompter.h"
#include "TextContrast.h"
#include "WizardHarness.h"
#include "controls/VantrelTab.h"
#include "shell/about/AboutForm.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/help/HelpWindow.h"
#include "shell/help/HelpWindows.h"
#include "shell/options/OptionsForm.h"

namespace vantrel::testing {
namespace {

// Builds one indented line for each faint text, giving its place and its contrast, to append to a
// failure message.
std::string Listed(const std::vector<FaintText>& faint) {
  std::ostringstream list;
  for (const FaintText& text : faint) {
    list << "\n  " << text.Where.toStdString() << ": contrast " << text.Contrast;
  }
  return list.str();
}

// Every window of the program under a desktop's dark theme.
class DarkThemeTest : public ::testing::Test {
 protected:
  // The initializer saves the current palette before the body replaces it; reversing this order
  // would save the dark palette and restore that instead.
  DarkThemeTest() : light_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
  ~DarkThemeTest() override { QApplication::setPalette(light_); }

  // Reports every faint text in the window at once, under the given label, instead of stopping at
  // the first one.
  static void ExpectReadable(QWidget& window, const char* what) {
    const std::vector<FaintText> faint = FaintTexts(window);
    EXPECT_TRUE(faint.empty()) << what << Listed(faint);
  }

 private:
  QPalette light_;
};

TEST_F(DarkThemeTest, EveryWizardPageIsReadable) {
  Settings settings;
  // With optional steps on, the primary-word page and the Advanced tab also appear and get
  // checked.
  settings.ShowOptionalSteps = true;
  WizardHarness wizard(settings);
  wizard.Start(QStringLiteral("--log"));
  MainForm& form = wizard.Form();
  ExpectReadable(form, "the welcome page");
  wizard.Next();
  ExpectReadable(form, "the word list choice");
  wizard.Next();
  // XYZ crosses no other word, so the search runs long enough to picture its notice.
  for (const char* word : {"PLANET", "COMET", "MOON", "STAR", "ORBIT", "XYZ"}) {
    wizard.AddWord(QString::fromLatin1(word), QStringLiteral("In the sky"));
  }
  ExpectReadable(form, "the word list");
  // Queued for the question that the next Next may raise.
  wizard.Prompter.Answers.push_back(PromptAnswer::No);
  // Generation calls this before each attempt. By the third attempt the notice is on screen, since
  // XYZ keeps every layout from being complete.
  wizard.Generation.BeforeAttempt = [&form](int attempt) {
    if (attempt == 3) ExpectReadable(form, "the generation notice");
  };
  const char* const later[] = {"the primary word", "the name", "the size", "the summary",
                               "the finished puzzle"};
  for (const char* page : later) {
    wizard.Next();
    ExpectReadable(form, page);
  }
  // Step 8 is the finished puzzle after the five later pages; one more Next opens the last page.
  ASSERT_EQ(wizard.Step(), 8);
  wizard.Next();
  // Tabs are numbered from 1, so the loop runs up to TabCount inclusive.
  for (int tab = 1; tab <= form.Pages().Final->FinalTabs->TabCount(); ++tab) {
    wizard.ChooseTab(tab);
    ExpectReadable(form, "a tab of the last page");
  }
}

TEST_F(DarkThemeTest, TheAboutWindowIsReadable) {
  ScriptedPrompter prompter;
  RecordingShellOpen shell;
  const Branding plain;
  // A default Branding, so the unbranded About window is checked.
  AboutForm about(nullptr, AboutServices{plain, prompter, shell, {}, {}, {}});
  about.show();
  ExpectReadable(about, "the About window");
}

TEST_F(DarkThemeTest, TheHelpPagesAreReadable) {
  ScriptedPrompter prompter;
  HelpWindows help(prompter);
  // Topic 0 with no window name, and topic 102 in the "Mini" window; the loop below expects both
  // windows to exist.
  help.OpenHelpTopic(0, QString());
  help.OpenHelpTopic(102, QStringLiteral("Mini"));
  for (const HelpWindowKind kind : {HelpWindowKind::Main, HelpWindowKind::Mini}) {
    ASSERT_NE(help.Window(kind), nullptr);
    ExpectReadable(*help.Window(kind), "a help page");
  }
}

TEST_F(DarkThemeTest, TheOptionsDialogIsReadable) {
  Settings settings;
  ScriptedPrompter prompter;
  // The callback does nothing, because only the dialog's looks are checked here.
  OptionsForm options(
      settings, prompter, [](int) {}, nullptr);
  options.show();
  ExpectReadable(options, "the Options dialog");
}

}  // namespace
}  // namespace vantrel::testing
