#pragma once

#include "shell/gui/pages/WizardPage.h"

class QLineEdit;

namespace vantrel {

// Page 4: the puzzle's name, its author and the copyright note.
class NamePage : public WizardPage {
 public:
  explicit NamePage(QWidget* parent);

  struct Names {
    QString Title;
    QString Author;
    QString Copyright;
  };
  void ShowNames(const Names& names);
  // What the boxes hold, without the blanks around it.
  Names TypedNames() const;
  // A new word list starts without the name of the last puzzle.
  void ClearTitle();
  void Enter() override;

  QLineEdit* CrosswordNameBox;
  QLineEdit* UserNameBox;
  QLineEdit* CopyrightBox;
};

}  // namespace vantrel
