/*
 * Handles the navigation bar's About, Options and Help buttons for the main form. The constructor
 * builds the two help menus and connects the buttons, so the form's NavBar must exist by then.
 * Help topics are numbers passed to the help service, and step help is an offset from the first
 * step's topic. About and Options run modally through the services and feed their outcome back
 * into the form: a pending update closes it, and accepted options refresh its font.
 */
#include "shell/gui/WindowCommands.h"

#include <QMenu>

#include "controls/NavBar.h"
#include "platform/Prompter.h"
#include "shell/Settings.h"
#include "shell/about/AboutForm.h"
#include "shell/gui/DialogRunner.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/PuzzleFileCommands.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/help/HelpWindows.h"
#include "shell/options/OptionsForm.h"

namespace vantrel {

namespace {

constexpr int kContentsTopic = 0;
constexpr int kTutorialTopic = 2;
// Step help is this base plus StepNumber of the current step: a step numbered 3 opens topic 103.
constexpr int kFirstStepTopic = 100;

const QString kSmallHelpWindow = QStringLiteral("Mini");

QAction* AddItem(QMenu* menu, const QString& caption, bool isDefault) {
  QAction* item = menu->addAction(caption);
  // Qt shows a menu's default action in bold.
  if (isDefault) menu->setDefaultAction(item);
  return item;
}

}  // namespace

WindowCommands::WindowCommands(MainForm& form) : form_(form) {
  BuildHelpMenus();
  connect(form.Nav, &NavBar::AboutClicked, this, &WindowCommands::ShowAbout);
  connect(form.Nav, &NavBar::OptionsClicked, this, &WindowCommands::ShowOptions);
  connect(form.Nav, &NavBar::HelpClicked, this, &WindowCommands::PopUpHelp);
}

void WindowCommands::BuildHelpMenus() {
  // Parented to the form, which deletes the menus along with itself.
  WelcomeHelpMenu = new QMenu(&form_);
  WelcomeHelpIndexItem = AddItem(WelcomeHelpMenu, QStringLiteral("Help index"), true);
  WelcomeHelpTutorialItem =
      AddItem(WelcomeHelpMenu, QStringLiteral("VantrelCrossword tutorial"), false);
  HelpMenu = new QMenu(&form_);
  HelpStepItem = AddItem(HelpMenu, QStringLiteral("Help with this step"), true);
  HelpProgramItem =
      AddItem(HelpMenu, QStringLiteral("Help using VantrelCrossword in general"), false);

  connect(WelcomeHelpIndexItem, &QAction::triggered, this,
          [this] { OpenHelpTopic(kContentsTopic); });
  connect(WelcomeHelpTutorialItem, &QAction::triggered, this,
          [this] { OpenHelpTopic(kTutorialTopic); });
  // The step is read when the item is chosen, so the topic follows the page shown at that moment.
  connect(HelpStepItem, &QAction::triggered, this, [this] {
    OpenHelpTopic(kFirstStepTopic + StepNumber(form_.TheWizard().CurrentStep), kSmallHelpWindow);
  });
  connect(HelpProgramItem, &QAction::triggered, this, [this] { OpenHelpTopic(kContentsTopic); });
}

void WindowCommands::ShowAbout() {
  const MainFormServices& services = form_.Services();
  AboutForm about(
      &form_,
      AboutServices{services.Brand, services.Prompts, services.Shell, services.UpdateControls,
                    [this] { SaveWordListBeforeUpdate(); }, [this] { form_.UpdateExit = true; }});
  services.ModalDialogs.RunModal(about);
  if (form_.UpdateExit) form_.CloseForUpdate();
}

void WindowCommands::SaveWordListBeforeUpdate() {
  // Only a changed list is offered for saving.
  if (!form_.Session().Puzzle.Words.WordListChanged) return;
  const PromptAnswer answer = form_.Services().Prompts.Ask(
      QStringLiteral("VantrelCrossword will now close so that the update can be installed.  "
                     "You have not saved your word list.  Do you want to save it first?"),
      PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::Yes);
  if (answer == PromptAnswer::Yes) form_.Files().SaveWordList();
}

void WindowCommands::ShowOptions() {
  const MainFormServices& services = form_.Services();
  OptionsForm options(
      services.Options, services.Prompts, [this](int topic) { OpenHelpTopic(topic); }, &form_);
  // -1 makes UpdateFont take the character set now chosen, which also becomes the one for new
  // puzzles.
  if (services.ModalDialogs.RunModal(options) == QDialog::Accepted) form_.UpdateFont(-1);
  // This check runs whether or not the dialog was accepted.
  if (services.Options.ShowOptionalSteps) form_.Pages().Final->AddAdvancedTab();
}

void WindowCommands::PopUpHelp() {
  // The welcome step gets the contents and tutorial menu; every other step gets the step and
  // contents menu.
  QMenu* menu = form_.TheWizard().CurrentStep == kFirstStep ? WelcomeHelpMenu : HelpMenu;
  // Opened upwards from the Help button, so that it leaves the bar and the page's foot in view.
  const QPoint button = form_.Nav->mapToGlobal(NavBar::ButtonRegion(NavBar::Help).topLeft());
  // Moving up by the menu's hinted height puts its bottom edge at the top of the Help button.
  menu->popup(button - QPoint(0, menu->sizeHint().height()));
}

void WindowCommands::OpenHelpTopic(int topic, const QString& windowName) {
  form_.Services().Help.OpenHelpTopic(topic, windowName);
}

}  // namespace vantrel
