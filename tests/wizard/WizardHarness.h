#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ScriptedDesktop.h"
#include "ScriptedDialogRunner.h"
#include "ScriptedPrompter.h"
#include "controls/NavBar.h"
#include "engine/GenerationDriver.h"
#include "engine/Random.h"
#include "shell/Settings.h"
#include "shell/branding/LoadBranding.h"
#include "shell/gui/MainForm.h"
#include "shell/help/HelpWindows.h"

class QWidget;

namespace vantrel {
class Wizard;
class VantrelLink;
}  // namespace vantrel

namespace vantrel::testing {

// Generation settings for tests: a short time limit, and a count of the layout attempts with a
// hook that runs before each one.
class CountingGenerationSettings : public GenerationSettingsSource {
 public:
  int TimeoutSeconds() override { return Seconds; }
  AttemptOptions ReadAttemptOptions() override {
    ++Attempts;
    if (BeforeAttempt) BeforeAttempt(Attempts);
    return {};
  }

  int Seconds = 2;
  int Attempts = 0;
  std::function<void(int attempt)> BeforeAttempt;
};

// A main window on the offscreen screen with scripted messages and dialogs, the real help
// windows, a fixed random seed, its own folder for files and the log, and helpers that drive it
// as a user would.
class WizardHarness {
 public:
  explicit WizardHarness(const Settings& settings = Settings{},
                         const Branding& branding = Branding{});
  ~WizardHarness();

  // Loads the window with the program's arguments and shows it.
  void Start(const QStringList& arguments = {});
  void Start(const QString& argument) { Start(QStringList{argument}); }

  MainForm& Form() { return *form_; }
  Wizard& Steps();
  int Step();
  PuzzleSession& Session() { return form_->Session(); }

  void ClickNav(NavBar::Button button);
  void Next() { ClickNav(NavBar::Next); }
  void Back() { ClickNav(NavBar::Back); }
  void Click(QWidget* control);
  void ClickLink(VantrelLink* link);
  void ChooseTab(int tab);

  // Page 0 to page 2 with a new, empty word list.
  void GoToNewWordList();
  // Types a word and its clue into their boxes and clicks "Add word to list".
  void AddWord(const QString& word, const QString& clue);
  // From page 2, adds the words and goes on to the size page without saving the list.
  void EnterWords(const std::vector<std::pair<QString, QString>>& words);
  // On page 5: types the size and clicks Next.
  void ChooseSize(const QString& width, const QString& height);
  // Has the generator's cancel link clicked after that many layout attempts, as a user would
  // between two attempts.
  void CancelGenerationAfter(int attempts);

  QString FilePath(const QString& name) const { return folder_.filePath(name); }
  // The last message shown, empty when there was none.
  QString LastMessage() const;

  ScriptedPrompter Prompter;
  ScriptedFileDialogs Dialogs;
  ScriptedDialogRunner ModalDialogs;
  HelpWindows Help{Prompter};
  RecordingShellOpen Shell;
  FakeClipboard ClipboardText;
  CountingGenerationSettings Generation;
  RandomGenerator Random{20240607};
  Settings Options;
  Branding Brand;
  // The update controls the About window offers; none while empty.
  UpdateControlFactory UpdateControls;

 private:
  QTemporaryDir folder_;
  std::unique_ptr<MainForm> form_;
};

}  // namespace vantrel::testing
