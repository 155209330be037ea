#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace vantrel {

class MainForm;

// The navigation bar's About, Options and Help: the windows the wizard opens beside its pages.
class WindowCommands : public QObject {
 public:
  explicit WindowCommands(MainForm& form);

  // Help on the welcome page: the contents, or the tutorial for a new user.
  QMenu* WelcomeHelpMenu;
  QAction* WelcomeHelpIndexItem;
  QAction* WelcomeHelpTutorialItem;

  // Help on every other page: about the page shown, or the contents.
  QMenu* HelpMenu;
  QAction* HelpStepItem;
  QAction* HelpProgramItem;

 private:
  void BuildHelpMenus();
  // The About window, and the program's end when an update check there handed an update to the
  // installer helper.
  void ShowAbout();
  // Before an update is installed, a changed word list can still be saved.
  void SaveWordListBeforeUpdate();
  // Once the dialog has closed, the window shows puzzle text in the face and script now chosen,
  // and offers the Advanced tab as soon as the optional steps are on; the tab stays even when
  // they are turned off again.
  void ShowOptions();
  void PopUpHelp();
  void OpenHelpTopic(int topic, const QString& windowName = QString());

  MainForm& form_;
};

}  // namespace vantrel
