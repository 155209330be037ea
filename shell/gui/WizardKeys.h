#pragma once

#include <QObject>

namespace vantrel {

class MainForm;

// The wizard's keyboard shortcuts: Alt+Left and Alt+Right for Back and Next, Ctrl+S to save (the
// crossword on the last page, the word list on the word list page), Ctrl+P to print what is
// checked on the last page and F1 for help. The pages finish themselves on Enter and double
// clicks.
class WizardKeys : public QObject {
 public:
  explicit WizardKeys(MainForm& form);

 private:
  void Save();
  void Print();
  // The help menu's first item: the contents on the welcome page, else help with the step.
  void Help();

  MainForm& form_;
};

}  // namespace vantrel
