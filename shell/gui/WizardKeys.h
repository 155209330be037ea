#pragma once

#include <QObject>

namespace vantrel {

class MainForm;

// The wizard's keyboard and double-click shortcuts: Alt+Left and Alt+Right for Back and Next,
// Enter in the name and size boxes, a double-click on a choice to take it and move on.
class WizardKeys : public QObject {
 public:
  explicit WizardKeys(MainForm& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainForm& form_;
};

}  // namespace vantrel
