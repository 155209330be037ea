#include "shell/gui/WizardKeys.h"

#include <QShortcut>

#include "controls/NavBar.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/Wizard.h"

namespace vantrel {

WizardKeys::WizardKeys(MainForm& form) : form_(form) {
  // Shortcuts see the keys before the control with the focus does.
  auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &form);
  connect(back, &QShortcut::activated, this, [this] {
    if (form_.Nav->ShowBack()) form_.TheWizard().GoBack();
  });
  auto* next = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &form);
  connect(next, &QShortcut::activated, this, [this] {
    if (form_.Nav->ShowNext()) form_.TheWizard().GoNext();
  });
}

}  // namespace vantrel
