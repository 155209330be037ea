#pragma once

#include <QObject>

namespace vantrel {

class MainForm;

// The wizard's keyboard shortcuts: Alt+Left and Alt+Right for Back and Next. The pages finish
// themselves on Enter and double clicks.
class WizardKeys : public QObject {
 public:
  explicit WizardKeys(MainForm& form);

 private:
  MainForm& form_;
};

}  // namespace vantrel
