/*
 * Binds the wizard's keyboard shortcuts to the main form and turns each key into a wizard call or
 * a page command. Back and Next check the navigation bar first, so a key never acts where its
 * button is hidden. Save, Print and Help look at the wizard's CurrentStep to decide which control
 * to activate, and do nothing on pages that lack one.
 */
#include "shell/gui/WizardKeys.h"

#include <QAction>
#include <QShortcut>

#include "controls/NavBar.h"
#include "controls/VantrelLink.h"
#include "engine/Crossword.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/WindowCommands.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/WordListPage.h"

namespace vantrel {

WizardKeys::WizardKeys(MainForm& form) : form_(form) {
  // Shortcuts see the keys before the control with the focus does.
  auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &form);
  connect(back, &QShortcut::activated, this, [this] {
    // Checking the button's visibility stops Alt+Left on the first page and during generation,
    // just as the hidden button does.
    if (form_.Nav->ShowBack()) form_.TheWizard().GoBack();
  });
  auto* next = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &form);
  connect(next, &QShortcut::activated, this, [this] {
    // In the same way, Alt+Right does nothing while generating or on the last page.
    if (form_.Nav->ShowNext()) form_.TheWizard().GoNext();
  });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &form), &QShortcut::activated, this,
          &WizardKeys::Save);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &form), &QShortcut::activated, this,
          &WizardKeys::Print);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), &form), &QShortcut::activated, this,
          &WizardKeys::Help);
}

void WizardKeys::Save() {
  const WizardStep step = form_.TheWizard().CurrentStep;
  if (step == WizardStep::Final) {
    form_.Pages().Final->SaveCrosswordButton->Activate();
  } else if (step == WizardStep::WordList && form_.Session().Puzzle.Words.WordCount() > 0) {
    form_.Pages().ListEditing->SaveWordListItem->trigger();
  }
}

void WizardKeys::Print() {
  // Print exists only on the last page, where it prints what is selected there.
  if (form_.TheWizard().CurrentStep == WizardStep::Final) {
    form_.Pages().Final->PrintSelectedButton->Activate();
  }
}

void WizardKeys::Help() {
  const WindowCommands& windows = form_.Windows();
  const bool welcome = form_.TheWizard().CurrentStep == WizardStep::Welcome;
  (welcome ? windows.WelcomeHelpIndexItem : windows.HelpStepItem)->trigger();
}

}  // namespace vantrel
