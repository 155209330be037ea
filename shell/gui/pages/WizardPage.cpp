/*
 * Lets a page turn Enter in a line edit or a double click on a radio button into NextRequested. A
 * control takes part when it carries a dynamic property and has the page's event filter installed.
 * A subclass that overrides eventFilter must pass events on to this one for the marked controls to
 * keep working.
 */
#include "shell/gui/pages/WizardPage.h"

#include <QLineEdit>
#include <QRadioButton>

#include "shell/gui/KeyEvents.h"

namespace vantrel {

namespace {

// These are the dynamic property names. Any watched object whose property is true is treated as
// marked.
const char* const kNextOnEnter = "vantrelNextOnEnter";
const char* const kNextOnDoubleClick = "vantrelNextOnDoubleClick";

}  // namespace

void WizardPage::GoNextOnEnter(QLineEdit* box) {
  box->setProperty(kNextOnEnter, true);
  box->installEventFilter(this);
}

void WizardPage::GoNextOnDoubleClick(QRadioButton* option) {
  option->setProperty(kNextOnDoubleClick, true);
  option->installEventFilter(this);
}

bool WizardPage::eventFilter(QObject* watched, QEvent* event) {
  const bool finishes = (IsEnterKey(event) && watched->property(kNextOnEnter).toBool()) ||
                        (event->type() == QEvent::MouseButtonDblClick &&
                         watched->property(kNextOnDoubleClick).toBool());
  if (finishes) {
    emit NextRequested();
    // Returning true consumes the event, so the box or option does not also handle it.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vantrel
