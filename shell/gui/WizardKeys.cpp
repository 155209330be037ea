#include "shell/gui/WizardKeys.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QShortcut>
#include <initializer_list>

#include "controls/NavBar.h"
#include "shell/gui/KeyEvents.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PrimaryWordPage.h"
#include "shell/gui/pages/SizePage.h"
#include "shell/gui/pages/WelcomePage.h"
#include "shell/gui/pages/WordListSourcePage.h"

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

  for (QObject* control : std::initializer_list<QObject*>{
           form.Naming->CrosswordNameBox, form.Sizing->WidthBox, form.Sizing->HeightBox,
           form.Welcome->NewCrosswordOption, form.Welcome->OpenCrosswordOption,
           form.ListSource->NewWordListOption, form.ListSource->OpenWordListOption}) {
    control->installEventFilter(this);
  }

  connect(form.PrimaryChoice->PrimaryWordBox, &QListWidget::itemDoubleClicked, this,
          [this] { form_.TheWizard().GoNext(); });
}

bool WizardKeys::eventFilter(QObject* watched, QEvent* event) {
  SizePage& size = *form_.Sizing;
  if (IsEnterKey(event)) {
    if (watched == size.WidthBox) {
      size.HeightBox->setFocus();
      return true;
    }
    if (watched == size.HeightBox || watched == form_.Naming->CrosswordNameBox) {
      form_.TheWizard().GoNext();
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn && (watched == size.WidthBox || watched == size.HeightBox)) {
    // After the box has placed its caret for the click that focused it.
    QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                              Qt::QueuedConnection);
  }
  if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QRadioButton*>(watched)) {
    form_.TheWizard().GoNext();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vantrel
